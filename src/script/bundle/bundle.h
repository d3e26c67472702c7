#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/result.h"

/// A file of named script chunks in which every body, and the whole, carries its BLAKE3 hash.
///
///     magic "TRNBNDL\x01", u16 version, u32 count, the entries in name order, the hash of all before it
///     entry: u16 name size, name, the hash of the body, u32 body size, body
namespace script::bundle {

/// A BLAKE3 hash.
using Digest = std::array<std::uint8_t, 32>;

/// The most bytes that an entry's name and body may have.
inline constexpr std::size_t kMaxNameSize = 512;
inline constexpr std::size_t kMaxBodySize = 32 << 20;

/// Why a bundle cannot be read or written.
struct BundleError {
    enum class Kind : std::uint8_t { NotABundle, Version, EndsEarly, OverTheCap, EntryHash, BundleHash };

    Kind kind;
    /// The file's version, for `Version`.
    std::uint16_t version = 0;
    /// The entry's name, for `EntryHash`.
    std::string entry;

    /// Such as "the bundle ends early".
    std::string text() const;
};

template <class T>
using Result = base::Result<T, BundleError>;

/// Bodies by name.
class Bundle {
public:
    /// Reads a file and tests every hash. Of two entries of one name the later wins.
    static Result<Bundle> from_bytes(base::ByteView file);

    /// Adds an entry, or replaces the body of that name.
    void insert(std::string name, base::Bytes body);

    /// The body of an entry, valid until that entry is replaced.
    std::optional<base::ByteView> get(std::string_view name) const;

    /// The file. Fails when an entry is over the cap.
    Result<base::Bytes> to_bytes() const;

    /// The hash of `to_bytes`.
    Result<Digest> digest() const;

    bool operator==(const Bundle&) const = default;

private:
    std::map<std::string, base::Bytes, std::less<>> entries_;
};

}  // namespace script::bundle
