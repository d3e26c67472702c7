/*
 * Gives scripts two set types, Faces and Axes, which are structs of flags filled from the enum
 * items passed to `new`. Items are matched by name, and the axes are worked out from the faces as
 * well as from their own names. Each type has its own install function, which registers its fields
 * and its constructor table.
 */
#include <algorithm>
#include <string_view>

#include "script/binding/userdata_type.h"
#include "script/core/enum_values.h"
#include "script/values/types.h"

namespace script::values {
namespace {

/// A set of the faces of a box.
struct Faces {
    static constexpr Tag kTag = Tag::Faces;
    // make_faces fills these by position, so its list must keep this order.
    bool right, top, back, left, bottom, front;
};

/// A set of axes.
struct Axes {
    static constexpr Tag kTag = Tag::Axes;
    bool x, y, z;
};

// An item of any enum counts, and everything else is passed over.
bool has_item(Args args, std::string_view name) {
    // The arguments are searched afresh for each flag, so order and duplicates do not matter, and
    // no arguments give an empty set.
    return std::ranges::any_of(args.each(), [&](Value value) {
        const auto* item = value.record<enums::EnumItem>();
        return item && item->name == name;
    });
}

Faces make_faces(Args args) {
    const auto has = [&](std::string_view name) { return has_item(args, name); };
    return {has("Right"), has("Top"), has("Back"), has("Left"), has("Bottom"), has("Front")};
}

Axes make_axes(Args args) {
    const Faces faces = make_faces(args);
    // A face switches on the axis that it faces along: the items Top and X give x and y but not z.
    return {has_item(args, "X") || faces.left || faces.right,
            has_item(args, "Y") || faces.top || faces.bottom,
            has_item(args, "Z") || faces.back || faces.front};
}

}  // namespace

void install_faces(Context context) {
    static constexpr Field kFields[] = {
        {"Right", field<&Faces::right>}, {"Top", field<&Faces::top>},       {"Back", field<&Faces::back>},
        {"Left", field<&Faces::left>},   {"Bottom", field<&Faces::bottom>}, {"Front", field<&Faces::front>},
    };
    static constexpr Method kConstructors[] = {{"new", bind<make_faces>}};
    // Only fields are registered; no methods or operators are supplied for a set.
    define_type<Faces>(context, {.fields = kFields});
    set_global_table(context, "Faces", kConstructors);
}

void install_axes(Context context) {
    static constexpr Field kFields[] = {
        {"X", field<&Axes::x>}, {"Y", field<&Axes::y>}, {"Z", field<&Axes::z>}};
    static constexpr Method kConstructors[] = {{"new", bind<make_axes>}};
    define_type<Axes>(context, {.fields = kFields});
    set_global_table(context, "Axes", kConstructors);
}

}  // namespace script::values
