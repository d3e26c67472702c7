/*
 * Looks for method names that could mean different things on different classes. Both tests cross
 * every registered name with every class the tables mention, and compare what they find with a
 * short list of known cases. The first covers names that are also events of a class, and asks a
 * running place which of the two a script gets. The second covers methods that several unrelated
 * classes list.
 */
#include <set>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "script/bridge/families.h"
#include "script/core/events.h"
#include "script/reflection/bindings.h"
#include "script/reflection/classes.h"
#include "script/reflection/tables.h"
#include "support/script_place.h"

namespace script::bridge {
namespace {

using testing::UnorderedElementsAre;

// Being a set, it tries each name once.
std::set<std::string_view> registered_names() {
    std::set<std::string_view> names;
    for (const auto family : kFamilies) {
        for (const Method& method : family()) names.insert(method.name);
    }
    return names;
}

/// Every class of which the tables say anything.
std::set<std::string_view> listed_classes() {
    std::set<std::string_view> classes;
    // The tables have different row types, so the lambda is generic and relies only on
    // `class_name`.
    const auto add = [&](const auto rows) {
        for (const auto& row : rows) classes.insert(row.class_name);
    };
    add(tables::kClasses);
    add(tables::kMethods);
    add(tables::kEvents);
    add(tables::kProperties);
    return classes;
}

/// Whether a class above this one lists the method too.
bool inherits_method(std::string_view class_name, std::string_view method) {
    for (auto above = classes::parent_of(class_name); above; above = classes::parent_of(*above)) {
        if (bindings::method(*above, method)) return true;
    }
    return false;
}

TEST(MemberCollisions, AnEventOfTheClassComesBeforeARegisteredMethodThatItDoesNotList) {
    const support::ScriptPlace place;
    std::vector<std::string> found;
    for (const std::string_view name : registered_names()) {
        for (const std::string_view class_name : listed_classes()) {
            // A pair matters only if the name is an event of the class and the class does not list
            // the method.
            if (!runtime::is_event(class_name, name) || bindings::method(class_name, name)) continue;
            found.push_back(fmt::format("{}.{}", class_name, name));
            EXPECT_EQ(place.eval(fmt::format("return tostring(Instance.new('{}').{})", class_name, name)),
                      fmt::format("Signal({})", name));
        }
    }
    EXPECT_THAT(found,
                UnorderedElementsAre("Button.Click", "Mouse.Move", "PlayerMouse.Move", "PluginMouse.Move"));
}

/// Each of these was read: its body serves every class that lists it, or `kMethodsOfSomeClasses` names those
/// it serves. A method that joins them must be read too.
TEST(MemberCollisions, MethodsThatUnrelatedClassesListAreKnown) {
    std::vector<std::string_view> shared;
    for (const std::string_view name : registered_names()) {
        // What `Instance` lists belongs to every class, so it has one meaning.
        if (bindings::method("Instance", name)) continue;
        int roots = 0;
        for (const std::string_view class_name : listed_classes()) {
            // Counts only the topmost class of each line of descent: a parent and child that both
            // list a method make one root, two unrelated classes make two.
            roots += bindings::method(class_name, name) && !inherits_method(class_name, name);
        }
        if (roots > 1) shared.push_back(name);
    }
    EXPECT_THAT(shared, UnorderedElementsAre("Fire", "GetAsync", "GetCollection", "GetItem", "GetMouse",
                                             "GetRenderCFrame", "LoadAnimation", "Move", "Pause", "Play",
                                             "Resume", "SetItem", "Stop"));
}

}  // namespace
}  // namespace script::bridge
