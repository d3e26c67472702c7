#include "script/bridge/assignment.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <variant>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "script/values/property.h"
#include "script/vm/sandbox.h"
#include "support/script_place.h"

namespace script::bridge {
namespace {

using dod::types::Variant;

/// Bit for bit, so that -0 is not 0; any NaN matches any other.
bool same(const Variant& actual, const Variant& expected) {
    const float *left = actual.get_if<float>(), *right = expected.get_if<float>();
    if (!left || !right) return actual == expected;
    return (std::isnan(*left) && std::isnan(*right)) ||
           std::bit_cast<std::uint32_t>(*left) == std::bit_cast<std::uint32_t>(*right);
}

/// A part that holds one stored value, as `part`, as `frozen`, which may not write, and as `guarded`, which a
/// game script holds; `heard` lists what its signals announced.
struct WatchedPart {
    support::ScriptPlace place;
    dod::Id part;

    WatchedPart(dod::Name property, const Variant& stored) {
        place.eval(fmt::format(R"(
            part, heard = Instance.new("Part", workspace), {{}}
            part.Changed:Connect(function(name) table.insert(heard, "any " .. name) end)
            part:GetPropertyChangedSignal("{}"):Connect(function() table.insert(heard, "own") end))",
                               property.text()));
        part = *place.dom().of_class("Part"_name).last();
        place.dom().set(part, property, stored);
        place.context().globals().set(
            "frozen", Handle(*place.runtime, part, security::Identity::GameScript, /*writable=*/false));
        place.context().globals().set(
            "guarded", Handle(*place.runtime, part, security::Identity::GameScript, /*writable=*/true));
    }

    const Variant& stored(dod::Name property) const { return *place.dom().get(part).get(property); }

    /// What the general conversion makes of the value of a Luau expression, for that stored value.
    std::optional<Variant> convert(std::string_view expression, const Variant& stored) const {
        const Context context = place.context();
        const Bytecode chunk = compile(fmt::format("return {}", expression)).value();
        const Ref value = vm::load(context, "value", chunk, context.globals())->call(context).first();
        return with_value(context, value,
                          [&](Value held) { return values::lua_to_variant_for(held, &stored, nullptr); });
    }
};

// A number written onto a stored float takes a path of its own. It must store what the general conversion
// stores, grow the revision exactly when that differs, and be announced as every write is.
TEST(Assignment, ANumberOntoAStoredFloatMeansWhatAnyOtherWriteMeans) {
    using Outcome = std::variant<Variant, const char*>;
    // Longer than any key that gets an atom, so that the member is looked up by its text.
    constexpr const char* kLongName = "AFloatUnderANameSoLongThatItsKeyHasNoAtomButWhichScriptsStillWriteTo";
    const std::string long_statement = fmt::format("part.{} = 2", kLongName);
    const char* kLongStatement = long_statement.c_str();
    const struct {
        const char* what;
        const char* property;
        Variant stored;
        const char* statement;
        Outcome outcome;
        bool grows;
    } kCases[] = {
        {"an equal value", "Transparency", 0.5f, "part.Transparency = 0.5", 0.5f, false},
        {"a different value", "Transparency", 0.5f, "part.Transparency = 0.25", 0.25f, true},
        {"NaN, which equals nothing", "Transparency", NAN, "part.Transparency = 0/0", NAN, true},
        {"-0 onto 0", "Transparency", 0.0f, "part.Transparency = -0", -0.0f, false},
        {"0 onto -0", "Transparency", -0.0f, "part.Transparency = 0", 0.0f, false},
        {"an integer", "Transparency", 0.5f, "part.Transparency = 3", 3.0f, true},
        {"a double that rounds", "Transparency", 0.5f, "part.Transparency = 0.1", 0.1f, true},
        {"a double that rounds to what is there", "Transparency", 0.1f, "part.Transparency = 0.1", 0.1f,
         false},
        {"a double beyond a float", "Transparency", 0.5f, "part.Transparency = -1e300", -INFINITY, true},
        {"a double below a float", "Transparency", 0.0f, "part.Transparency = 2^-150", 0.0f, false},
        {"numeric text", "Transparency", 0.5f, "part.Transparency = '0.25'", 0.25f, true},
        {"a number onto an integer", "Transparency", 1, "part.Transparency = 2.5", 2.5, true},
        {"a table", "Transparency", 0.5f, "part.Transparency = {}",
         "Unable to assign property Transparency on Part. got table", false},
        {"other text", "Transparency", 0.5f, "part.Transparency = 'half'",
         "Unable to assign property Transparency on Part. got string", false},
        {"a read-only member", "ClassName", 0.5f, "part.ClassName = 2", "ClassName is read only", false},
        {"through a handle that may not write", "Transparency", 0.5f, "frozen.Transparency = 2",
         "Transparency is not writable from here", false},
        {"a key too long for an atom", kLongName, 0.5f, kLongStatement, 2.0f, true},
        {"an identity below the member's level", "DataCost", 0.5f, "guarded.DataCost = 2",
         "DataCost (of Part) requires TarnelPlaceSecurity", false},
    };
    for (const auto& [what, name, stored, statement, outcome, grows] : kCases) {
        SCOPED_TRACE(what);
        const dod::Name property(name);
        const WatchedPart scripted(property, stored);
        dod::dom::Dom& dom = scripted.place.dom();
        const dod::dom::Revision before = dom.revision();
        const std::string answer = scripted.place.eval(fmt::format("{} return 'done'", statement));
        const bool grew = dom.revision() != before;
        EXPECT_EQ(grew, grows);
        if (grew) {
            const auto changes = *dom.changes_since(before);
            ASSERT_EQ(changes.size(), 1);
            EXPECT_TRUE(changes[0].id == scripted.part &&
                        changes[0].kind == dod::dom::Change::Kind::Property &&
                        changes[0].property == property);
        }
        scripted.place.run_frames();
        const std::string announced = scripted.place.eval("return table.concat(heard, ', ')");

        if (const auto* error = std::get_if<const char*>(&outcome)) {
            EXPECT_NE(answer.find(*error), std::string::npos) << answer;
            EXPECT_TRUE(same(scripted.stored(property), stored));
            EXPECT_EQ(announced, "");
            continue;
        }
        EXPECT_EQ(answer, "done");
        EXPECT_TRUE(same(scripted.stored(property), std::get<Variant>(outcome)));
        EXPECT_EQ(announced, fmt::format("own, any {}", name));

        const WatchedPart general(property, stored);
        const std::optional<Variant> converted = general.convert(std::strchr(statement, '=') + 1, stored);
        ASSERT_TRUE(converted);
        const dod::dom::Revision general_before = general.place.dom().revision();
        general.place.dom().set(general.part, property, *converted);
        EXPECT_TRUE(same(general.stored(property), scripted.stored(property)));
        EXPECT_EQ(general.place.dom().revision() != general_before, grew);
    }
}

// A float can lie under a name that has a twin only where a file put it there; a write still stores both.
TEST(Assignment, ANumberOntoAStoredFloatWithATwinStoresBoth) {
    const WatchedPart scripted("Color"_name, 0.5f);
    EXPECT_EQ(scripted.place.eval("part.Color = 2 return 'done'"), "done");
    const dod::dom::Instance& part = scripted.place.dom().get(scripted.part);
    for (const dod::Name name : {"Color"_name, "Color3"_name}) {
        SCOPED_TRACE(name.text());
        ASSERT_TRUE(part.get(name));
        EXPECT_TRUE(same(*part.get(name), 2.0f));
    }
}

}  // namespace
}  // namespace script::bridge
