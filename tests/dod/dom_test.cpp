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
    Dom dom;
    const Id model = dom.insert("Model"_name, "model");
    const Id a = dom.insert("Part"_name, "a", model);
    const Id b = dom.insert("Part"_name, "b", model);
    const Id d = dom.insert("Part"_name, "d", model);
    const Id c = dom.insert("Part"_name, "c", b);
};

TEST_F(Tree, AMoveGoesLastUnlessTheParentStaysTheSame) {
    dom.reparent(a, model);
    EXPECT_THAT(dom.walk(), ElementsAre(model, a, b, c, d));
    dom.reparent(a, b);
    dom.reparent(d, std::nullopt);
    dom.reparent(model, std::nullopt);
    EXPECT_THAT(dom.walk(), ElementsAre(model, b, c, a, d));
    EXPECT_THAT(dom.descendants(b), ElementsAre(c, a));
    EXPECT_TRUE(dom.is_ancestor_of(model, a));
    EXPECT_FALSE(dom.is_ancestor_of(b, b));
}

TEST_F(Tree, ADestroyedInstanceLeavesEveryListButCanBeHungBack) {
    dom.set(c, "Anchored"_name, true);
    dom.destroy(b);
    EXPECT_THAT(dom.walk(), ElementsAre(model, a, d));
    EXPECT_THAT(dom.of_class("Part"_name).to_vector(), ElementsAre(a, d));
    EXPECT_TRUE(dom.get(c).destroyed && !dom.get(c).parent && dom.get(c).properties.empty());
    EXPECT_THAT(dom.descendants(b), IsEmpty());

    dom.reparent(c, model);
    EXPECT_THAT(dom.walk(), ElementsAre(model, a, d, c));
    EXPECT_EQ(dom.find_child(model, "c"), std::nullopt);
    dom.destroy(model);
    dom.destroy(model);
    EXPECT_THAT(dom.walk(), IsEmpty());
    EXPECT_EQ(dom.find_class("Part"_name), std::nullopt);
    EXPECT_EQ(dom.insert("Part"_name, dom.get(a).name), 5);
    EXPECT_THROW(dom.get(6), base::FatalError);
}

TEST_F(Tree, OnlyAStringCalledNameRenames) {
    dom.set(a, "name"_name, "x");
    dom.set(a, "Name"_name, types::ProtectedString{"y"});
    EXPECT_EQ(dom.get(a).name, "a");
    dom.set(a, "Name"_name, "z");
    EXPECT_EQ(dom.find_child(model, "z"), a);
}

TEST_F(Tree, AbsorbCopiesInPreOrderAndKeepsRefsInsideTheCopy) {
    dom.set(model, "PrimaryPart"_name, types::Ref{c});
    dom.set(c, "Gone"_name, types::Ref{a});
    dom.set(c, "Wild"_name, types::Ref{999});
    dom.destroy(a);

    Dom host;
    host.insert("DataModel"_name, "game");
    const IdMap map = host.absorb(dom);
    EXPECT_EQ(map.size(), 4);
    EXPECT_THAT(host.roots().to_vector(), ElementsAre(0, 1));
    EXPECT_THAT((std::array{map[a], map[b], map[c], map[d]}), ElementsAre(std::nullopt, 2, 3, 4));
    EXPECT_EQ(host.get(3).parent, 2);
    EXPECT_EQ(host.get(1).ref("PrimaryPart"_name), 3);
    EXPECT_EQ(host.get(3).ref("Gone"_name), std::nullopt);
    EXPECT_EQ(host.get(3).ref("Wild"_name), std::nullopt);
}

TEST_F(Tree, TellsACacheWhatChangedOrThatItMustStartAfresh) {
    dom.set(a, "Size"_name, 1.0f);
    const Revision seen = dom.revision();
    dom.set(a, "Size"_name, 1.0f);
    dom.set(d, "Size"_name, 2.0f);
    EXPECT_LE(dom.structure_revision(), seen);
    EXPECT_LE(dom.class_revision("Model"_name), seen);
    EXPECT_GT(dom.class_revision("Part"_name), seen);
    dom.reparent(c, a);

    const auto changes = *dom.changes_since(seen);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_TRUE(changes[0].id == d && changes[0].property == "Size");
    EXPECT_TRUE(changes[1].kind == Change::Kind::Moved && changes[1].old_parent == b);
    EXPECT_GT(dom.get(b).revision, seen);

    EXPECT_FALSE(Dom(dom).changes_since(seen));
    for (int i = 0; i < 100'000; ++i) dom.set(a, "Size"_name, i);
    EXPECT_FALSE(dom.changes_since(seen));
    EXPECT_TRUE(dom.changes_since(dom.revision() - Journal::kRemembered));
}

TEST_F(Tree, HoldsAnyNumberOfPropertiesAndSortsThemByName) {
    const auto name_of = [](int i) { return Name("p" + std::to_string(i)); };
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
        for (int i = 0; i < 5; ++i) dom.set(id, Name("p" + std::to_string(i)), index * 10 + i);
        dom.set(id, "Name"_name, "a name longer than a short one " + std::to_string(index));
        return id;
    };
    const auto expect_part = [](const Dom& dom, Id id, int index) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(dom.get(id).get_or(Name("p" + std::to_string(i)), -1), index * 10 + i);
        EXPECT_EQ(dom.get(id).name, "a name longer than a short one " + std::to_string(index));
    };
    Dom dom;
    for (int index = 0; index < 20; ++index) part(dom, index);
    const Dom copy = dom;
    for (Id id = 0; id < 20; ++id) dom.destroy(id);
    for (int index = 20; index < 40; ++index) {
        const Id id = part(dom, index);
        dom.unset(id, "p2"_name);
        dom.set(id, "p2"_name, index * 10 + 2);
        expect_part(dom, id, index);
    }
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
    for (const auto& [what, stored, written, differs] : kCases) {
        SCOPED_TRACE(what);
        Properties in_place, whole;
        for (Properties* properties : {&in_place, &whole}) {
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
        EXPECT_EQ(whole.assign("Size"_name, types::Variant(written)), *differs);
        for (const Properties* properties : {&in_place, &whole}) {
            EXPECT_EQ(properties->size(), 2);
            const float* held = properties->find("Size"_name)->get_if<float>();
            ASSERT_NE(held, nullptr);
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
    for (const auto& [hint, name, found] : kCases) {
        SCOPED_TRACE(name.text());
        std::uint32_t position = hint;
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
    for (int depth = 0; depth < 100'000; ++depth) last = dom.insert("Folder"_name, "inner", last);
    EXPECT_EQ(Dom().absorb(dom).size(), 100'001);
    dom.destroy(0);
    EXPECT_TRUE(dom.get(last).destroyed);
}

}  // namespace
}  // namespace dod::dom
