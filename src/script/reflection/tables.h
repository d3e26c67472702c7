#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "script/reflection/bindings.h"
#include "script/reflection/defaults.h"
#include "script/reflection/enums.h"
#include "script/reflection/security.h"

/// The rows that describe the engine API. Ask `classes`, `bindings`, `defaults`, `enums` and `security`
/// rather than scanning these. A member row holds for its class and every class derived from it.
namespace script::tables {

using bindings::MethodRow;
using bindings::Stub;

/// A class and what it derives from. A superclass without a row of its own ends its chain.
struct ClassRow {
    std::string_view class_name;
    std::string_view superclass;
};

/// The level that a whole class needs.
struct ClassLevelRow {
    std::string_view class_name;
    security::Level level;
};

/// The level that one member needs.
struct MemberLevelRow {
    std::string_view class_name;
    std::string_view member;
    security::Level level;
};

/// An event of a class.
struct EventRow {
    std::string_view class_name;
    std::string_view member;
};

/// A property whose number is an item of an enum type.
struct EnumPropertyRow {
    std::string_view class_name;
    std::string_view member;
    std::string_view enum_type;
};

/// What a property reads as while nothing is stored.
struct DefaultRow {
    std::string_view class_name;
    std::string_view member;
    defaults::Default value;
};

/// The class tree, sorted by class name.
extern const std::span<const ClassRow> kClasses;

/// The listed methods.
extern const std::span<const MethodRow> kMethods;

/// The listed properties.
extern const std::span<const MemberLevelRow> kProperties;

/// The listed events.
extern const std::span<const EventRow> kEvents;

/// The enum-typed properties.
extern const std::span<const EnumPropertyRow> kEnumProperties;

/// Every enum item; the items of one type stand together, in the order scripts list them.
extern const std::span<const enums::Item> kEnumItems;

/// The defaults that win over `kBaseDefaults`.
extern const std::span<const DefaultRow> kMainDefaults;

/// The remaining defaults, mostly the zero of the property's kind.
extern const std::span<const DefaultRow> kBaseDefaults;

/// Levels of exactly these classes; nothing inherits them.
extern const std::span<const ClassLevelRow> kClassLevels;

/// Levels that raise a member of exactly that class above its listed level.
extern const std::span<const MemberLevelRow> kMemberOverrides;

/// Levels that raise only the assignment of a property of exactly that class.
extern const std::span<const MemberLevelRow> kWriteOverrides;

}  // namespace script::tables
