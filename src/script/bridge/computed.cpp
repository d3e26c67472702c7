/*
 * Works out members that are derived on each read and not looked up as stored properties.
 * computed_member finds the row for a class and key and returns its function, which the caller
 * then runs on a handle. Each such function is an instance of the computed template around a small
 * getter that returns a C++ value or an optional. The getters read the current DOM and keep
 * nothing between calls, so there is no cached result to refresh after a change.
 */
#include "script/bridge/computed.h"

#include "script/bridge/handle.h"
#include "script/input/gui_query.h"
#include "uilayout/layout.h"

namespace script::bridge {
namespace {

using dod::types::Vector2;

// The getter is a template argument, so each one yields a plain function without captures. That is
// what lets kRows be a constexpr table of function pointers.
template <auto Getter>
int computed(lua_State* thread, const Handle& self) {
    return binding::push(thread, Getter(self));
}

std::string_view class_name(const Handle& self) {
    return self.class_name().text();
}
std::string_view name(const Handle& self) {
    return self.dom().name(self.id());
}
std::optional<Handle> parent(const Handle& self) {
    return self.child(self.instance().parent);
}

/// The first of the Humanoid's siblings that has one of these names, best first.
template <dod::NameLiteral... Names>
std::optional<Handle> appendage(const Handle& self) {
    // Without a parent there are no siblings to search, and the member reads as nil.
    const dod::Id character = TRY_OR(std::nullopt, self.instance().parent);
    // The order of the names is the order of preference: with "HumanoidRootPart", "Torso", a Torso
    // is found only where there is no HumanoidRootPart.
    for (const char* part : {Names.text...}) {
        if (const auto found = self.dom().find_child(character, part)) return self.child(*found);
    }
    return std::nullopt;
}

gui_query::Box box_of(const Handle& self) {
    return gui_query::absolute(self.dom(), self.id(), self.runtime().screen());
}

Vector2 absolute_position(const Handle& self) {
    return box_of(self).position;
}
Vector2 absolute_size(const Handle& self) {
    return box_of(self).size;
}
Vector2 text_bounds(const Handle& self) {
    return gui_query::text_bounds(self.dom(), self.id());
}

Vector2 content_size(const Handle& self) {
    // The room to lay out in is the size of the parent, or 0 by 0 if there is none.
    const Vector2 available = parent(self).transform(absolute_size).value_or(Vector2{});
    const auto [width, height] = uilayout::content_size(self.dom(), self.id(), {available.x, available.y});
    return {width, height};
}

struct Row {
    std::string_view class_name;
    std::string_view key;
    Computed read;
    /// Whether derived classes go without.
    bool exact = false;
};

constexpr Row kRows[] = {
    {"Instance", "ClassName", computed<class_name>},
    {"Instance", "className", computed<class_name>},
    {"Instance", "Parent", computed<parent>},
    {"Instance", "parent", computed<parent>},
    {"Instance", "Name", computed<name>},
    {"Instance", "name", computed<name>},
    {"Humanoid", "Head", computed<appendage<"Head">>},
    {"Humanoid", "Torso", computed<appendage<"HumanoidRootPart", "Torso">>},
    {"Humanoid", "VisibleTorso", computed<appendage<"Torso">>},
    {"Humanoid", "LeftArm", computed<appendage<"Left Arm">>},
    {"Humanoid", "RightArm", computed<appendage<"Right Arm">>},
    {"Humanoid", "LeftLeg", computed<appendage<"Left Leg">>},
    {"Humanoid", "RightLeg", computed<appendage<"Right Leg">>},
    {"GuiBase2d", "AbsolutePosition", computed<absolute_position>},
    {"GuiBase2d", "AbsoluteSize", computed<absolute_size>},
    {"GuiBase2d", "AbsoluteWindowSize", computed<absolute_size>},
    {"GuiBase2d", "TextBounds", computed<text_bounds>},
    {"UIListLayout", "AbsoluteContentSize", computed<content_size>, true},
    {"UIGridLayout", "AbsoluteContentSize", computed<content_size>, true},
};

}  // namespace

Computed computed_member(std::string_view class_name, std::string_view key) {
    for (const Row& row : kRows) {
        if (row.key != key) continue;
        // A row with the right key but the wrong class does not end the search, so rows may share
        // a key. For a UIGridLayout, AbsoluteContentSize passes over the UIListLayout row and
        // matches the next. A class merely derived from UIGridLayout matches neither, because both
        // rows are exact.
        if (row.exact ? class_name == row.class_name : classes::is_a(class_name, row.class_name))
            return row.read;
    }
    return nullptr;
}

}  // namespace script::bridge
