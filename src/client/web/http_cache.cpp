/*
 * Stores downloaded bodies in a temporary folder, one file to an address, named by the MD5 of the
 * address. `write` wraps a body with `encode` and replaces the file; `read` finds the file by the
 * same name and lets `decode` check it before anything is returned. Both, like `prune`, first
 * claim the two folders again and give up quietly if that fails. Objects hold nothing but the root
 * path, so what is shared is the files themselves.
 */
#include "client/web/http_cache.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include <md5.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include "base/byte_reader.h"
#include "base/encoding.h"

namespace client::httpcache {
namespace {

constexpr std::string_view kMagic = "RAZU";
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kSeed = 0xC4E564;
constexpr std::size_t kAddressField = 1024;
// The magic (4), version and address length (4 each), the address field (1,024) and six numbers
// (24) make 1,060 bytes. `encode` and `decode` must both change with it.
constexpr std::size_t kHeadSize = 1060;
constexpr std::uintmax_t kMaxEntry = 64 << 20;
// The gap between the two limits keeps pruning rare: after a cut to 1,500, as many new files must
// gather before the next one.
constexpr std::size_t kPruneFrom = 3000;
constexpr std::size_t kPruneTo = 1500;

// The temporary folder is everyone's: another user could plant entries, or a link for pruning to follow.
bool claim(const base::Path& folder) {
    // The result is not needed, since the folder often exists already; the checks below decide.
    mkdir(folder.c_str(), 0700);
    struct stat status = {};
    // `lstat` looks at a link itself, where `stat` would follow it and report the folder behind
    // it.
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return false;
    return (status.st_mode & 0777) == 0700 || chmod(folder.c_str(), 0700) == 0;
}

}  // namespace

std::uint32_t xxh32(base::ByteView bytes) {
    return XXH32(bytes.data(), bytes.size(), kSeed);
}

std::optional<base::Bytes> encode(std::string_view address, base::ByteView body) {
    if (address.size() > kAddressField) return std::nullopt;
    base::Bytes entry;
    entry.reserve(kHeadSize + body.size());
    const auto put = [&](std::initializer_list<std::size_t> numbers) {
        for (const std::size_t number : numbers) base::append_number<std::uint32_t>(entry, number);
    };
    base::append(entry, kMagic);
    put({kVersion, address.size()});
    base::append(entry, address);
    // Fills the address field to its full width, so that the numbers start at the same offset for
    // every address. With 20 bytes of address, 32 bytes grow to 1,036.
    entry.resize(entry.size() + kAddressField - address.size());
    // In order: status, size and checksum of the headers, size and checksum of the body, and a
    // spare 0. No headers are stored, so theirs are for an empty block.
    put({200, 0, xxh32({}), body.size(), xxh32(body), 0});
    base::append(entry, body);
    return entry;
}

std::optional<Cached> decode(base::ByteView entry, std::string_view address) {
    if (entry.size() < kHeadSize || address.size() > kAddressField) return std::nullopt;
    base::ByteReader reader(entry);
    // Reads without a check, as do the `take` calls for the magic and the address: the size test
    // above covers the whole head.
    const auto number = [&] { return *reader.read<std::uint32_t>(); };
    if (base::as_text(*reader.take(kMagic.size())) != kMagic || number() != kVersion) return std::nullopt;
    // The length is compared as well, because a longer address could start with this one. This
    // also catches two addresses that share an MD5.
    if (number() != address.size() || !base::as_text(*reader.take(kAddressField)).starts_with(address)) {
        return std::nullopt;
    }

    // The braces matter: they fix the order of the calls from left to right, which function
    // arguments would not.
    const auto [status, headers_size, headers_sum, body_size, body_sum, reserved] =
        std::array{number(), number(), number(), number(), number(), number()};
    const base::ByteView headers = TRY_OR(std::nullopt, reader.take(headers_size));
    const base::ByteView body = TRY_OR(std::nullopt, reader.take(body_size));
    if (xxh32(headers) != headers_sum || xxh32(body) != body_sum) return std::nullopt;
    return Cached{base::to_bytes(headers), base::to_bytes(body), status};
}

std::optional<Cache> Cache::open(const base::Path& temporary) {
    Cache cache(temporary / "Ziduvo" / "http");
    if (!cache.claim_folders()) return std::nullopt;
    return cache;
}

const std::optional<Cache>& Cache::shared() {
    // Set up once, even when several threads come first together. A failure is kept too, so the
    // process then goes without a cache.
    static const std::optional<Cache> cache = [] {
        std::error_code error;
        const base::Path temporary = std::filesystem::temp_directory_path(error);
        auto opened = error ? std::nullopt : open(temporary);
        if (opened) opened->prune();
        return opened;
    }();
    return cache;
}

base::Path Cache::path_for(std::string_view address) const {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, base::as_bytes(address).data(), address.size());
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest;
    MD5Final(digest.data(), &context);
    return root_ / base::to_hex(digest);
}

std::optional<Cached> Cache::read(std::string_view address) const {
    const base::Path file = path_for(address);
    std::error_code unknown_size;
    // On an error, such as a missing file, `file_size` returns the largest number there is, so
    // this one comparison covers that case as well.
    if (!claim_folders() || std::filesystem::file_size(file, unknown_size) > kMaxEntry) return std::nullopt;
    return decode(TRY_OR(std::nullopt, base::read_file(file)), address);
}

void Cache::write(std::string_view address, base::ByteView body) const {
    const auto entry = encode(address, body);
    if (entry && claim_folders()) std::ignore = base::replace_file(path_for(address), *entry);
}

void Cache::prune() const {
    if (!claim_folders()) return;
    std::vector<std::pair<std::filesystem::file_time_type, base::Path>> files;
    for (base::Path& path : base::list_folder(root_)) {
        std::error_code error;
        const auto written = std::filesystem::last_write_time(path, error);
        if (!error && base::is_file(path)) files.emplace_back(written, std::move(path));
    }
    if (files.size() < kPruneFrom) return;
    std::ranges::sort(files);
    // Sorted by time, the oldest come first: of 3,200 files the first 1,700 go.
    for (const auto& [written, path] : std::span(files).first(files.size() - kPruneTo)) unlink(path.c_str());
}

// Asked before every use, because the system clears the temporary folder whenever it likes.
bool Cache::claim_folders() const {
    // The outer folder goes first, since `mkdir` makes one level only, and once it is closed to
    // others they cannot swap the inner one.
    return claim(root_.parent_path()) && claim(root_);
}

}  // namespace client::httpcache
