#include "script/values/property.h"

#include <gtest/gtest.h>

#include "script/gui_values/gui_values.h"
#include "script/vm/sandbox.h"
#include "support/script_place.h"

namespace script::values {
namespace {

namespace stored = dod::types;
using stored::Variant;

constexpr auto kRefused = std::nullopt;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class Property : public testing::Test {
protected:
    Ref evaluate(const std::string& expression) const {
        const Context context = place.context();
        const Bytecode chunk = compile("return " + expression).value();
        return vm::load(context, "expression", chunk, context.globals())->call(context).first();
    }

    std::optional<Variant> assign(const std::string& expression, const Variant* current,
                                  const defaults::Default* class_default = nullptr) const {
        return with_value(place.context(), evaluate(expression),
                          [&](Value value) { return lua_to_variant_for(value, current, class_default); });
    }

    support::ScriptPlace place;
};

TEST_F(Property, AnAssignmentFollowsTheStoredKind) {
    const dod::Id game = place.dom().find_class("DataModel"_name).value();
    const struct {
        Variant current;
        std::string expression;
        std::optional<Variant> expected;
    } kCases[] = {
        {5, "'12'", 12},
        {5, "true", 1},
        {5, "7.5", 7.5},
        {5, "3e9", 2147483647},
        {5, "math.huge", kInfinity},
        {5, "' 12'", kRefused},
        {5, "'12\\0'", kRefused},
        {5, "Enum.KeyCode.A", stored::Enum{97}},
        {std::int64_t{5}, "-1e300", INT64_MIN},
        {0.0f, "0.1", 0.1f},
        {0.0, "'1e400'", kInfinity},
        {false, "true", true},
        {false, "1", kRefused},
        {"", "1e21", "1000000000000000000000"},
        {"", "false", "false"},
        {"", "'\\255'", "\uFFFD"},
        {"", "nil", kRefused},
        {stored::ProtectedString{}, "'x'", stored::ProtectedString{"x"}},
        {stored::ProtectedString{}, "5", kRefused},
        {stored::Enum{}, "5e9", stored::Enum{UINT32_MAX}},
        {stored::VazozIdoda{1}, "-1", stored::VazozIdoda{0}},
        {stored::VazozIdoda{1}, "Color3.new()", kRefused},
        {stored::Color3{}, "VazozIdoda.new(21)", stored::VazozIdoda{21}},
        {stored::Color3{}, "Vector3.new()", kRefused},
        {stored::Color3uint8{}, "Color3.new(2)", stored::Color3uint8{{2, 0, 0}}},
        {stored::CFrame{}, "CFrame.new(1, 2, 3)", stored::CFrame{{1, 2, 3}}},
        {stored::Vector3{}, "UDim.new(1, 2)", stored::UDim{1, 2}},
        {stored::NumberRange{}, "NumberRange.new(1)", kRefused},
        {stored::Vector3int16{}, "Vector3int16.new()", kRefused},
        {stored::BinaryString{}, "'x'", kRefused},
        {stored::Ref{7}, "game", stored::Ref{game}},
        {stored::Ref{7}, "nil", stored::Ref{}},
        {stored::Ref{7}, "5", kRefused},
        {stored::Ref{}, "5", 5},
        {5, "game", kRefused},
    };
    for (const auto& [current, expression, expected] : kCases) {
        EXPECT_EQ(assign(expression, &current), expected) << expression;
    }
}

TEST_F(Property, WithNothingStoredTheDefaultOrElseTheValueGivesTheKind) {
    const struct {
        std::optional<defaults::Default> class_default;
        std::string expression;
        std::optional<Variant> expected;
    } kCases[] = {
        {{}, "5", 5},
        {{}, "3e9", 3e9},
        {{}, "'5'", "5"},
        {{}, "nil", stored::Ref{}},
        {{}, "Vector3.new(1)", stored::Vector3{1, 0, 0}},
        {{}, "Rect.new(1, 2, 3, 4)", stored::Rect{{1, 2}, {3, 4}}},
        {{}, "{}", kRefused},
        {{}, "TweenInfo.new()", kRefused},
        {1.0f, "2", 2.0f},
        {1.0f, "nil", kRefused},
        {1, "'2'", 2},
        {true, "2", kRefused},
        {std::string_view(), "2", "2"},
        {stored::Vector3{}, "true", true},
    };
    for (const auto& [class_default, expression, expected] : kCases) {
        EXPECT_EQ(assign(expression, nullptr, class_default ? &*class_default : nullptr), expected)
            << expression;
    }
}

TEST_F(Property, ScriptsReadWhatTheyHaveATypeFor) {
    const std::pair<Variant, std::string_view> kCases[] = {
        {true, "boolean true"},
        {0.1f, "number 0.10000000149011612"},
        {std::int64_t{(1ll << 53) + 1}, "number 9007199254740992"},
        {stored::Enum{UINT32_MAX}, "number -1"},
        {stored::ProtectedString{"x"}, "string x"},
        {stored::Color3uint8{{2, 0, 0}}, "Color3 2, 0, 0"},
        {stored::UDim2{{1, 2}, {3, 4}}, "UDim2 1, 2, 3, 4"},
        {stored::VazozIdoda{21}, "userdata Bright red"},
        {stored::Vector3int16{}, "nil nil"},
        {stored::Ray{}, "nil nil"},
        {stored::BinaryString{{'x'}}, "nil nil"},
    };
    const Context context = place.context();
    const Function describe(evaluate("function(value) return `{typeof(value)} {value}` end"));
    for (const auto& [value, description] : kCases) {
        variant_to_lua(context.thread(), value);
        const Ref read = Ref::pop(context.thread());
        EXPECT_EQ(describe.call(context, read).first().get<std::string>(context), description);
    }
}

TEST_F(Property, TweenInfoKeepsEasingNumbersThatNoKeyShows) {
    const std::pair<std::string, std::uint32_t> kCases[] = {
        {"Enum.EasingStyle.Quad", 3}, {"2.9", 2}, {"-1", UINT32_MAX}, {"-1.5", 0},
        {"5e9", UINT32_MAX},          {"'3'", 0},
    };
    for (const auto& [style, number] : kCases) {
        const auto info =
            evaluate("TweenInfo.new(1, " + style + ", 1)").get<gui_values::TweenInfo>(place.context());
        EXPECT_EQ(info->easing_style, number) << style;
        EXPECT_EQ(info->easing_direction, 1u);
    }
}

}  // namespace
}  // namespace script::values
