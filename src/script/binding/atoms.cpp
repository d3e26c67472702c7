#include "script/binding/atoms.h"

#include <limits>
#include <mutex>

#include "base/fatal.h"
#include "base/text.h"
#include "base/utf8.h"

namespace script::atoms {
namespace {

constexpr std::size_t kLongestKey = 64;

/// Leaves room for the names that a state built later declares.
constexpr std::size_t kRoomForKeys = 24'000;

/// The atom of the name, which gets a new one while there are fewer than `room`.
std::int16_t intern(std::string_view name, std::size_t room) {
    static std::mutex mutex;
    static base::TextMap<std::int16_t> atoms;
    const std::scoped_lock lock(mutex);
    if (const auto found = atoms.find(name); found != atoms.end()) return found->second;
    if (atoms.size() >= room || !base::utf8::is_valid(name)) return kUnknown;
    return atoms.emplace(name, static_cast<std::int16_t>(atoms.size())).first->second;
}

}  // namespace

Atom declare(std::string_view name) {
    const Atom atom = intern(name, std::numeric_limits<std::int16_t>::max());
    if (atom == kUnknown) base::fatal("no atom left for a member name");
    return atom;
}

std::int16_t of_key(const char* text, std::size_t length) {
    return length <= kLongestKey ? intern({text, length}, kRoomForKeys) : std::int16_t{kUnknown};
}

}  // namespace script::atoms
