#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Small numbers for the names of members. The VM asks once for the atom of each string that is used as a key
/// and keeps it in the string, so a member lookup indexes an array and never hashes or compares text.
namespace script::atoms {

/// The number of a name, the same in every state of the process. Only valid UTF-8 has one.
using Atom = int;

/// The atom of every other string.
inline constexpr Atom kUnknown = -1;

/// Gives one of the engine's own names its atom, for certain.
Atom declare(std::string_view name);

/// The atom of a script's key, in the form of the VM's `useratom` callback. Scripts invent keys, so only
/// short ones get a new atom, and only so many.
std::int16_t of_key(const char* text, std::size_t length);

}  // namespace script::atoms
