#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/files.h"

namespace client::httpcache {

/// What an entry holds.
struct Cached {
    base::Bytes headers;
    base::Bytes body;
    std::uint32_t status = 0;
};

/// The checksum of an entry's blocks.
std::uint32_t xxh32(base::ByteView bytes);

/// The entry for a body that came with status 200; none for an address over 1,024 bytes.
std::optional<base::Bytes> encode(std::string_view address, base::ByteView body);

/// What an entry file holds; none unless it is whole, unchanged and for this very address.
std::optional<Cached> decode(base::ByteView entry, std::string_view address);

/// Downloads, kept one file to an address. Every failure is silent, and threads and processes may share it.
class Cache {
public:
    /// The cache "Ziduvo/http" under `temporary`; none when either folder is a link or another user's.
    static std::optional<Cache> open(const base::Path& temporary);

    /// The one in the system's temporary folder, which the first call prunes.
    static const std::optional<Cache>& shared();

    /// The folder of the entries.
    const base::Path& cache_root() const { return root_; }

    /// The file of an address's entry.
    base::Path path_for(std::string_view address) const;

    /// The valid entry for an address.
    std::optional<Cached> read(std::string_view address) const;

    /// Makes or replaces the entry for an address.
    void write(std::string_view address, base::ByteView body) const;

    /// With 3,000 files or more, deletes all but the 1,500 newest.
    void prune() const;

private:
    explicit Cache(base::Path root) : root_(std::move(root)) {}

    bool claim_folders() const;

    base::Path root_;
};

}  // namespace client::httpcache
