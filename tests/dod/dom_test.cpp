/*
 * Exercises the instance tree and the property lists inside it: moving, destroying, renaming,
 * copying one tree into another, and the journal that tells caches what changed. Ids are handed
 * out in order of insertion and stay with an instance after it is destroyed, which is why many
 * expectations are plain numbers. The tests of `Properties` work on the lists alone, without a
 * tree. Several cases pick sizes or lifetimes so that a stale pointer, a shared block or a
 * recursion would show.
 */
#include "dod/dom.h"

#include <bit>
#include <cmath>

#include <gmock/gmock.h>

#include "base/fatal.h"

namespace dod::dom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A model with the parts a, b (which holds c) and d.
struct Tree : testing::Test {
    // Declared before the ids, whose initializers insert into it. They run in the order written,
    // so model, a, b, d and c get the ids 0, 1, 2, 3 and 4.
    Dom dom;
    const Id model = dom.insert("Model"_name, "model");
    const Id a = dom.insert("Part"_name, "a", model);
    const Id b = dom.insert("Part"_name, "b", model);
    const Id d = dom.insert("Part"_name, "d", model);
    const Id c = dom.insert("Part"_name, "c", b);
};

TEST_F(Tree, AMoveGoesLastUnlessTheParentStaysTheSame) {
    // The parent stays the same, so `a` keeps its place ahead of `b` instead of going last.
    dom.reparent(a, model);
    EXPECT_THAT(dom.walk(), ElementsAre(model, a, b, c, d));
    dom.reparent(a, b);
    dom.reparent(d, std::nullopt);
    // The model is a root already, so this leaves it ahead of `d`, which became a root just
    // before.
    dom.reparent(model, std::nullopt);
    EXPECT_THAT(dom.walk(), ElementsAre(model, b, c, a, d));
    EXPECT_THAT(dom.descendants(b), ElementsAre(c, a));
    EXPECT_TRUE(dom.is_ancestor_of(model, a));
    EXPECT_FALSE(dom.is_ancestor_of(b, b));
}

TEST_F(Tree, ADestroyedInstanceLeavesEveryListButCanBeHungBack) {
    // Set so that the destruction below has a property to clear on `c`, which goes down with its
    // parent `b`.
    dom.set(c, "Anchored"_name, true);
    dom.destroy(b);
    EXPECT_THAT(dom.walk(), ElementsAre(model, a, d));
    EXPECT_THAT(dom.of_class("Part"_name).to_vector(), ElementsAre(a, d));
    EXPECT_TRUE(dom.get(c).destroyed && !dom.get(c).parent && dom.get(c).properties.empty());
    EXPECT_THAT(dom.descendants(b), IsEmpty());

    // Hanging `c` back returns it to the walk but not its old name, so a search for "c" finds
    // nothing.
    dom.reparent(c, model);
    EXPECT_THAT(dom.walk(), ElementsAre(model, a, d, c));
    EXPECT_EQ(dom.find_child(model, "c"), std::nullopt);
    dom.destroy(model);
    // Destroying an instance a second time must change nothing.
    dom.destroy(model);
    EXPECT_THAT(dom.walk(), IsEmpty());
    EXPECT_EQ(dom.find_class("Part"_name), std::nullopt);
    // Ids are not reused: the fixture took 0 to 4, so the next is 5 although all of those are
    // destroyed by now. The name passed in belongs to one of them. Id 6 was never handed out, and
    // asking for it throws.
    EXPECT_EQ(dom.insert("Part"_name, dom.name(a)), 5);
    EXPECT_THROW(dom.get(6), base::FatalError);
}

TEST_F(Tree, OnlyAStringCalledNameRenames) {
    // Neither the lower-case property nor a value of another text kind counts as the name; the
    // plain string below does.
    dom.set(a, "name"_name, "x");
    dom.set(a, "Name"_name, types::ProtectedString{"y"});
    EXPECT_EQ(dom.name(a), "a");
    dom.set(a, "Name"_name, "z");
    EXPECT_EQ(dom.find_child(model, "z"), a);
}

TEST_F(Tree, ANamedInsertIsAnInsertAndASetOfTheName) {
    const Revision seen = dom.revision();
    const Id e = dom.insert_named("Part"_name, "e", model);
    const auto changes = *dom.changes_since(seen);
    // The two steps are recorded apart and in this order, so a reader of the journal needs no
    // special case for named inserts.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_TRUE(changes[0].id == e && changes[0].kind == Change::Kind::Inserted);
    EXPECT_TRUE(changes[1].id == e && changes[1].kind == Change::Kind::Property &&
                changes[1].property == "Name");

    // Each name lies in the arena, which the insert moves as it grows.
    Id last = e;
    // The argument is a view into the tree that is being changed, so it must be used or copied
    // before the growth invalidates it.
    for (int i = 0; i < 100; ++i) last = dom.insert_named("Part"_name, dom.name(last), model);
    EXPECT_EQ(dom.name(last), "e");
    EXPECT_EQ(*dom.get(last).get_if<types::String>("Name"_name), "e");
    // The fixture's a, b and d, then e and the hundred inserted above; `c` lies under `b`.
    EXPECT_EQ(dom.children(model).size(), 104);
}

TEST_F(Tree, AbsorbCopiesInPreOrderAndKeepsRefsInsideTheCopy) {
    // Three kinds of reference: to an instance that is copied, to one destroyed before the copy,
    // and to an id that does not exist. The first is translated and the other two come out empty.
    dom.set(model, "PrimaryPart"_name, types::Ref{c});
    dom.set(c, "Gone"_name, types::Ref{a});
    dom.set(c, "Wild"_name, types::Ref{999});
    dom.destroy(a);

    Dom host;
    host.insert("DataModel"_name, "game");
    // The host's own instance has id 0, so the copies start at 1 and follow the walk: model 1, b
    // 2, c 3, d 4. In the source `d` came before `c`; the copy numbers them by position instead.
    // The destroyed `a` maps to nothing.
    const IdMap map = host.absorb(dom);
    EXPECT_EQ(map.size(), 4);
    EXPECT_THAT(host.roots().to_vector(), ElementsAre(0, 1));
    EXPECT_THAT((std::array{map[a], map[b], map[c], map[d]}), ElementsAre(std::nullopt, 2, 3, 4));
    EXPECT_EQ(host.get(3).parent, 2);
    EXPECT_EQ(host.get(1).ref("PrimaryPart"_name), 3);
    EXPECT_EQ(host.get(3).ref("Gone"_name), std::nullopt);
    EXPECT_EQ(host.get(3).ref("Wild"_name), std::nullopt);
}

TEST(Dom, AbsorbCopiesEveryValueInItsOrderAndNamesTheCopiesAsTheirNameProperties) {
    const auto name_of = [](int i) { return Name("p" + std::to_string(i)); };
    const std::string long_text = "a text longer than one that lies inside its value";
    Dom source;
    const Id kept = source.insert("Part"_name, "record name");
    const Id named = source.insert("Part"_name, "old", kept);
    const Id wide = source.insert("Folder"_name, "wide", kept);
    // The names are out of alphabetical order, so a copy that sorted them would be caught. The
    // values mix numbers, a short and a long text, an empty reference and a reference from the
    // instance to itself.
    for (const auto& [property, value] :
         std::initializer_list<std::pair<Name, types::Variant>>{{"Z"_name, 1.5f},
                                                                {"Long"_name, long_text},
                                                                {"Short"_name, "short"},
                                                                {"Empty"_name, types::Ref{}},
                                                                {"A"_name, types::Ref{named}},
                                                                {"Name"_name, "new"},
                                                                {"M"_name, types::Vector3{1, 2, 3}}}) {
        source.set(named, property, value);
    }
    // Changes the instance's name but leaves its Name property at "new". The two now disagree, and
    // the copy must follow the property.
    source.rename(named, "old");
    // Past this many a block keeps an index, in the source and in the copy.
    for (int i = 0; i < 70; ++i) source.set(wide, name_of(i), i == 69 ? types::Variant(types::Ref{kept}) : i);

    // The host's destroyed instances leave blocks behind for the copies to take.
    Dom host;
    for (int i = 0; i < 3; ++i) {
        const Id gone = host.insert("Part"_name, "gone");
        for (int p = 0; p < 7; ++p) host.set(gone, name_of(p), long_text);
        host.destroy(gone);
    }
    const IdMap map = host.absorb(source);
    // Throws the source away before the copies are looked at, so that one still leaning on its
    // memory would be found out.
    source = Dom();

    // This one has no Name property, so the copy keeps the name given at the insert.
    EXPECT_EQ(host.name(*map[kept]), "record name");
    const Instance& copy = host.get(*map[named]);
    EXPECT_EQ(host.name(*map[named]), "new");
    std::vector<std::string_view> order;
    for (const auto& [property, value] : copy.properties) order.push_back(property.text());
    EXPECT_THAT(order, ElementsAre("Z", "Long", "Short", "Empty", "A", "Name", "M"));
    EXPECT_EQ(copy.get_or("Z"_name, 0.0f), 1.5f);
    EXPECT_EQ(*copy.get_if<types::String>("Long"_name), long_text);
    EXPECT_EQ(*copy.get_if<types::String>("Short"_name), "short");
    EXPECT_EQ(copy.ref("Empty"_name), std::nullopt);
    EXPECT_EQ(copy.ref("A"_name), map[named]);
    EXPECT_EQ(copy.get_or("M"_name, types::Vector3{}), (types::Vector3{1, 2, 3}));

    const Instance& wide_copy = host.get(*map[wide]);
    EXPECT_EQ(wide_copy.properties.size(), 70);
    for (int i = 0; i < 69; ++i) EXPECT_EQ(wide_copy.get_or(name_of(i), -1), i);
    // The last of the 70 is a reference, which must be translated in a block with an index as
    // well.
    EXPECT_EQ(wide_copy.ref(name_of(69)), map[kept]);
}

TEST_F(Tree, TellsACacheWhatChangedOrThatItMustStartAfresh) {
    dom.set(a, "Size"_name, 1.0f);
    const Revision seen = dom.revision();
    // Writes the value already there, which leaves no trace in the journal; the first change seen
    // below is the one to `d`.
    dom.set(a, "Size"_name, 1.0f);
    dom.set(d, "Size"_name, 2.0f);
    // A property write touches the revision of its class, not that of the structure or of other
    // classes.
    EXPECT_LE(dom.structure_revision(), seen);
    EXPECT_LE(dom.class_revision("Model"_name), seen);
    EXPECT_GT(dom.class_revision("Part"_name), seen);
    dom.reparent(c, a);

    const auto changes = *dom.changes_since(seen);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_TRUE(changes[0].id == d && changes[0].property == "Size");
    EXPECT_TRUE(changes[1].kind == Change::Kind::Moved && changes[1].old_parent == b);
    // The former parent lost a child, so its revision rises although it was not itself moved.
    EXPECT_GT(dom.get(b).revision, seen);

    // A copy does not answer for revisions taken from the original, though the numbers look the
    // same.
    EXPECT_FALSE(Dom(dom).changes_since(seen));
    // Every write differs from the one before and so takes a place in the journal, until `seen`
    // has dropped out of it.
    for (int i = 0; i < 100'000; ++i) dom.set(a, "Size"_name, i);
    EXPECT_FALSE(dom.changes_since(seen));
    // The furthest point back that must still be answered.
    EXPECT_TRUE(dom.changes_since(dom.revision() - Journal::kRemembered));
}

TEST_F(Tree, HoldsAnyNumberOfPropertiesAndSortsThemByName) {
    const auto name_of = [](int i) { return Name("p" + std::to_string(i)); };
    // Inserted from the highest number down, so that neither order of insertion nor luck gives the
    // sorted result. Names sort as text: with p1 removed, p0 is followed by p10 and p100, not by
    // p2.
    for (int i = 999; i >= 0; --i) dom.set(a, name_of(i), i);
    dom.unset(a, name_of(1));
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(dom.get(a).get_or(name_of(i), -1), i == 1 ? -1 : i);
    const auto sorted = dom.get(a).properties.sorted();
    EXPECT_TRUE(sorted[0].name == "p0" && sorted[1].name == "p10" && sorted[2].name == "p100");
}

TEST(Properties, LetGoOfEveryPayloadThatTheyEverHeld) {
    // The sanitizers are the judge of what is freed. The counts lie on both sides of the hash table's start.
    for (const int count : {3, 64, 65, 200}) {
        const auto name_of = [](int i) { return Name("p" + std::to_string(i)); };
        Properties properties;
        properties.reserve(count);
        for (int i = 0; i < count; ++i) properties.emplace(name_of(i), [&] { return types::Variant(i); });
        properties.assign(name_of(count - 1), "was a number");
        properties.emplace(name_of(1), [] { return types::Variant("to be a number"); });
        properties.assign(name_of(1), 1);

        Properties copy = properties;
        // The copy is changed and the original emptied, in that order, so each must hold its own
        // share of the payloads. Even with the smallest count, 3, the erased, the rewritten and
        // the retyped names are three different ones.
        copy.erase(name_of(0));
        properties = {};
        EXPECT_EQ(copy.size(), count - 1);
        EXPECT_EQ(*copy.find(name_of(1)), types::Variant(1));
        EXPECT_EQ(*copy.find(name_of(count - 1)), types::Variant("was a number"));
    }
}

TEST(Dom, HandsTheBlocksOfDestroyedInstancesOnWithoutSharingThemWithACopy) {
    const auto part = [](Dom& dom, int index) {
        const Id id = dom.insert("Part"_name, "part");
        // The values tell their owner: part 7 holds 70 to 74. A block that ended up with two parts
        // would show the wrong numbers.
        for (int i = 0; i < 5; ++i) dom.set(id, Name("p" + std::to_string(i)), index * 10 + i);
        dom.set(id, "Name"_name, "a name longer than a short one " + std::to_string(index));
        return id;
    };
    const auto expect_part = [](const Dom& dom, Id id, int index) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(dom.get(id).get_or(Name("p" + std::to_string(i)), -1), index * 10 + i);
        EXPECT_EQ(dom.name(id), "a name longer than a short one " + std::to_string(index));
    };
    Dom dom;
    for (int index = 0; index < 20; ++index) part(dom, index);
    // Taken before the destruction, so it still refers to what the blocks held then.
    const Dom copy = dom;
    for (Id id = 0; id < 20; ++id) dom.destroy(id);
    for (int index = 20; index < 40; ++index) {
        const Id id = part(dom, index);
        // Opens a gap in the middle of the list and fills it again with the same value, before the
        // whole part is checked.
        dom.unset(id, "p2"_name);
        dom.set(id, "p2"_name, index * 10 + 2);
        expect_part(dom, id, index);
    }
    // The new parts took the ids 20 to 39; the first twenty are intact in the copy and empty in
    // the tree itself.
    for (Id id = 0; id < 20; ++id) {
        expect_part(copy, id, static_cast<int>(id));
        EXPECT_TRUE(dom.get(id).properties.empty());
    }
}

TEST(Properties, ReplaceAPayloadOfItsKindInPlaceAsAssigningItsValueWould) {
    const struct {
        const char* what;
        std::optional<types::Variant> stored;
        float written;
        std::optional<bool> differs;  ///< None where nothing is replaced.
    } kCases[] = {
        {"an equal float", 0.5f, 0.5f, false}, {"a different float", 0.5f, 0.25f, true},
        {"NaN onto NaN", NAN, NAN, true},      {"-0 onto 0", 0.0f, -0.0f, false},
        {"0 onto -0", -0.0f, 0.0f, false},     {"another kind", 1, 1.0f, std::nullopt},
        {"text", "1", 1.0f, std::nullopt},     {"nothing", std::nullopt, 1.0f, std::nullopt},
    };
    // `differs` follows the comparison of floats: NaN is unequal to itself and counts as a change,
    // while the two zeros are equal and do not. Where the stored value is of another kind or
    // absent, `replace` must answer nothing and leave the list alone.
    for (const auto& [what, stored, written, differs] : kCases) {
        SCOPED_TRACE(what);
        Properties in_place, whole;
        for (Properties* properties : {&in_place, &whole}) {
            // Puts another property first, so that "Size" does not sit at position 0.
            properties->assign("Before"_name, true);
            if (stored) properties->assign("Size"_name, types::Variant(*stored));
        }
        const Properties untouched = in_place;
        EXPECT_EQ(in_place.replace("Size"_name, written), differs);
        if (!differs) {
            EXPECT_TRUE(std::ranges::equal(in_place, untouched, [](PropertyView left, PropertyView right) {
                return left.name == right.name && left.value == right.value;
            }));
            continue;
        }
        // The ordinary assignment serves as the yardstick for what `replace` did to the other
        // list.
        EXPECT_EQ(whole.assign("Size"_name, types::Variant(written)), *differs);
        for (const Properties* properties : {&in_place, &whole}) {
            EXPECT_EQ(properties->size(), 2);
            const float* held = properties->find("Size"_name)->get_if<float>();
            ASSERT_NE(held, nullptr);
            // Compares bits, as == would reject NaN and could not tell -0 from 0. The sign of a
            // zero must be stored even where no difference was reported.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*held), std::bit_cast<std::uint32_t>(written));
        }
    }
}

// The hint saves a search where it is right, and must never make a wrong one write elsewhere.
TEST(Properties, ReplaceFindsANameWhereverAHintPoints) {
    Properties properties;
    for (const dod::Name name : {"A"_name, "B"_name, "C"_name}) properties.assign(name, 0.0f);
    const struct {
        std::uint32_t hint;
        dod::Name name;
        std::optional<std::uint32_t> found;  ///< The hint afterwards; none where nothing is replaced.
    } kCases[] = {
        {2, "C"_name, 2}, {0, "C"_name, 2}, {7, "B"_name, 1}, {1, "A"_name, 0}, {1, "D"_name, std::nullopt},
    };
    float written = 0;
    // A, B and C lie at 0, 1 and 2. A right hint is kept, a wrong one (0 for C) or one past the
    // end (7 for B) is corrected, and a name that is absent leaves it as it was.
    for (const auto& [hint, name, found] : kCases) {
        SCOPED_TRACE(name.text());
        std::uint32_t position = hint;
        // A new value for each case, so one left by an earlier case can't pass for this one.
        ++written;
        EXPECT_EQ(properties.replace(name, written, position).has_value(), found.has_value());
        EXPECT_EQ(position, found.value_or(hint));
        if (found) EXPECT_EQ(*properties.find(name)->get_if<float>(), written);
    }
    EXPECT_EQ(properties.size(), 3);
}

TEST(Dom, WalksAndDestroysAChainOfAnyDepth) {
    Dom dom;
    Id last = dom.insert("Folder"_name, "top");
    // Deep enough that a walk, copy or destruction that recursed once per level would risk
    // exhausting the stack.
    for (int depth = 0; depth < 100'000; ++depth) last = dom.insert("Folder"_name, "inner", last);
    EXPECT_EQ(Dom().absorb(dom).size(), 100'001);
    dom.destroy(0);
    EXPECT_TRUE(dom.get(last).destroyed);
}

}  // namespace
}  // namespace dod::dom
