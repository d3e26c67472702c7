/*
 * Turns bundles into bytes and back, and reads from the outside in. from_bytes tests the magic,
 * the least size and the hash of the whole before it looks at a field, then takes the entries one
 * by one, each against its own hash. to_bytes writes the same layout from the sorted map, so equal
 * bundles give equal bytes and the digest does not depend on the order of inserts. The first
 * failure ends either direction without a partial result.
 */
#include "script/bundle/bundle.h"

#include <algorithm>
#include <utility>

#include <blake3.h>
#include <fmt/format.h>

#include "base/byte_reader.h"
#include "base/utf8.h"

namespace script::bundle {
namespace {

using base::ByteView;
using enum BundleError::Kind;

constexpr std::string_view kMagic = "TRNBNDL\x01";
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHashSize = sizeof(Digest);
// The size of a file with no entries: 8 + 2 + 4 + 32 = 46 bytes.
constexpr std::size_t kEmptySize = kMagic.size() + sizeof(kVersion) + sizeof(std::uint32_t) + kHashSize;

auto refuse(BundleError::Kind kind) {
    return base::fail(BundleError{kind});
}

Digest hash(ByteView bytes) {
    blake3_hasher hasher;
    blake3_hasher_init(&hasher);
    blake3_hasher_update(&hasher, bytes.data(), bytes.size());
    Digest digest;
    blake3_hasher_finalize(&hasher, digest.data(), digest.size());
    return digest;
}

template <class Size>
Result<ByteView> read_sized(base::ByteReader& reader, std::size_t cap) {
    const Size size = TRY_OR(refuse(EndsEarly), reader.read<Size>());
    // The cap is tested before the bytes are taken, so a name size of 600 is refused as over the
    // cap even when the file ends there.
    if (size > cap) return refuse(OverTheCap);
    return TRY_OR(refuse(EndsEarly), reader.take(size));
}

Result<void> read_entry(base::ByteReader& reader, Bundle& into) {
    std::string name = base::utf8::lossy(base::as_text(TRY(read_sized<std::uint16_t>(reader, kMaxNameSize))));
    const ByteView stored_hash = TRY_OR(refuse(EndsEarly), reader.take(kHashSize));
    const ByteView body = TRY(read_sized<std::uint32_t>(reader, kMaxBodySize));
    // This hash covers the body only; the name is covered by the hash of the whole bundle.
    if (!std::ranges::equal(hash(body), stored_hash)) {
        return base::fail(BundleError{.kind = EntryHash, .entry = std::move(name)});
    }
    into.insert(std::move(name), base::to_bytes(body));
    return {};
}

}  // namespace

std::string BundleError::text() const {
    switch (kind) {
        case NotABundle: return "not a script bundle";
        case Version: return fmt::format("bundle version {} is not supported", version);
        case EndsEarly: return "the bundle ends early";
        case OverTheCap: return "an entry is over the cap";
        case EntryHash: return entry + " does not match its hash";
        case BundleHash: return "the bundle does not match its hash";
    }
    // Each kind returns above. A new one needs its own case, since getting here is undefined
    // behaviour.
    std::unreachable();
}

Result<Bundle> Bundle::from_bytes(ByteView file) {
    if (!base::as_text(file).starts_with(kMagic)) return refuse(NotABundle);
    if (file.size() < kEmptySize) return refuse(EndsEarly);
    const ByteView hashed = file.first(file.size() - kHashSize);
    if (!std::ranges::equal(hash(hashed), file.last(kHashSize))) return refuse(BundleHash);

    base::ByteReader reader(hashed.subspan(kMagic.size()));
    // The size test leaves at least 46 - 32 - 8 = 6 bytes here, just enough for the version and
    // the count, so both reads are dereferenced untested.
    const std::uint16_t version = *reader.read<std::uint16_t>();
    if (version != kVersion) return base::fail(BundleError{.kind = Version, .version = version});
    Bundle bundle;
    for (std::uint32_t left = *reader.read<std::uint32_t>(); left > 0; --left)
        TRY(read_entry(reader, bundle));
    return bundle;
}

void Bundle::insert(std::string name, base::Bytes body) {
    entries_.insert_or_assign(std::move(name), std::move(body));
}

std::optional<ByteView> Bundle::get(std::string_view name) const {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) return std::nullopt;
    return entry->second;
}

Result<base::Bytes> Bundle::to_bytes() const {
    base::Bytes file = base::to_bytes(kMagic);
    base::append_number<std::uint16_t>(file, kVersion);
    base::append_number<std::uint32_t>(file, entries_.size());
    for (const auto& [name, body] : entries_) {
        if (name.size() > kMaxNameSize || body.size() > kMaxBodySize) return refuse(OverTheCap);
        base::append_number<std::uint16_t>(file, name.size());
        base::append(file, name);
        base::append(file, hash(body));
        base::append_number<std::uint32_t>(file, body.size());
        base::append(file, body);
    }
    // The argument is worked out before the append, so the hash covers everything but itself.
    base::append(file, hash(file));
    return file;
}

Result<Digest> Bundle::digest() const {
    // Hashes the finished file along with its closing hash, so the digest is not the same as those
    // last 32 bytes.
    return hash(TRY(to_bytes()));
}

}  // namespace script::bundle
