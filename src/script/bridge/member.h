#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dod/name.h"
#include "script/binding/read.h"
#include "script/reflection/bindings.h"
#include "script/reflection/defaults.h"
#include "script/reflection/security.h"

namespace script::bridge {

class Handle;

/// Pushes a member that is worked out and not stored.
using Computed = int (*)(lua_State* thread, const Handle& self);

/// All that the constant tables say about one key of one class, and where its last write found it.
struct Member {
    /// What an assignment does.
    enum class Write : std::uint8_t { Property, Name, Parent, Callback, ReadOnly };

    /// The key; none when no tree can hold a property or class of that name yet.
    std::optional<dod::Name> name;
    Computed computed = nullptr;
    /// The event that the key stands for.
    std::optional<dod::Name> event;
    security::Level read_level = security::kNone;
    security::Level write_level = security::kNone;
    Write write = Write::Property;
    const defaults::Default* fallback = nullptr;
    std::optional<std::string_view> enum_type;
    /// A second property that every assignment also stores.
    std::optional<dod::Name> twin;
    /// The "__m_" method that the key stands for.
    atoms::Atom prefixed = atoms::kUnknown;
    /// The global that the key stands for, or null.
    const char* global = nullptr;
    /// The method of which the key is an old name, or null.
    const char* alias = nullptr;
    /// The API's row for a method of that name, or null.
    const bindings::MethodRow* listed = nullptr;
    /// Whether the key means a member of this class rather than the registered method of its name: an event
    /// of the class that does not list the method, or a listed method of a class that the body does not
    /// serve.
    bool hides_method = false;
    /// Where a write last found the property among an instance's properties. Instances of a class that were
    /// made alike keep it at the same place, so the next write looks there first.
    mutable std::uint32_t stored_at = 0;
};

/// Remembers each `Member`, so that a script's read or write searches no table.
class MemberCache {
public:
    /// Good until the next call.
    const Member& find(dod::Name class_name, const Key& key) {
        const std::uint64_t wanted = slot(class_name, key);
        const Recent& recent = recent_[place_of(wanted)];
        return recent.slot == wanted ? *recent.member : find_or_add(class_name, key);
    }

private:
    static constexpr int kRecentBits = 10;

    /// A shortcut into `members_`, whose own search costs a division and three dependent loads.
    struct Recent {
        std::uint64_t slot = ~std::uint64_t{0};
        const Member* member = nullptr;
    };

    static std::uint64_t slot(dod::Name class_name, const Key& key) {
        return std::uint64_t{class_name.index()} << 16 | static_cast<std::uint16_t>(key.atom);
    }

    static std::size_t place_of(std::uint64_t slot) {
        return slot * 0x9e3779b97f4a7c15 >> (64 - kRecentBits);
    }

    const Member& find_or_add(dod::Name class_name, const Key& key);

    std::unordered_map<std::uint64_t, Member> members_;
    std::array<Recent, 1 << kRecentBits> recent_;
    /// The latest answer for a key without an atom.
    Member uncached_;
};

/// Whether `Member::hides_method` can be true for the key on some class, once `declare_listed_members` has
/// run. Costs one array read.
bool may_hide_a_method(atoms::Atom key);

/// Gives every listed member its atom now, while there are atoms left: a key without one is never cached.
void declare_listed_members();

/// The enum type whose items the property holds, if any.
std::optional<std::string_view> enum_for(std::string_view class_name, std::string_view property);

/// The other name under which a property is stored too: Color and Color3, CFrame and CoordinateFrame.
std::optional<dod::Name> legacy_twin(std::string_view property);

/// The key with a capital first letter; none unless it begins with a small ASCII one.
std::optional<std::string> capitalised(std::string_view key);

}  // namespace script::bridge
