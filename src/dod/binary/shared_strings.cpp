/*
 * Turns the entries of an SSTR chunk into shared string values and back. Reading slices the
 * payload into one view per entry and copies the bytes when an index is first asked for. Writing
 * numbers distinct values as they arrive and appends their bytes right then, so a number that
 * `add` hands out for a stored value is also its position in the payload.
 */
#include "dod/binary/shared_strings.h"

#include <limits>

#include <md5.h>

#include "dod/binary/fields.h"
#include "dod/binary/format.h"

namespace dod::binary {
namespace {

constexpr std::size_t kEntryHeaderSize = kSharedHashSize + sizeof(std::uint32_t);

/// A key from an XML file has any length, so a digest stands in for one that does not fit.
base::Bytes stored_hash(const types::SharedString& value) {
    if (value.hash.size() == kSharedHashSize) return value.hash;
    MD5_CTX digest;
    MD5Init(&digest);
    // Key and data both feed the digest, so values that share a key but differ in data are told
    // apart.
    for (const base::Bytes* bytes : {&value.hash, &value.data}) {
        if (!bytes->empty()) MD5Update(&digest, bytes->data(), bytes->size());
    }
    base::Bytes hash(MD5_DIGEST_LENGTH);
    MD5Final(hash.data(), &digest);
    return hash;
}

}  // namespace

std::optional<SharedStringTable> SharedStringTable::read(base::ByteView payload) {
    base::ByteReader reader(payload);
    const auto version = reader.read<std::uint32_t>();
    const auto count = reader.read<std::uint32_t>();
    // Checked ahead of `reserve`, so that a short payload with a huge count cannot claim memory
    // for it.
    if (!version || !count || !reader.holds(*count, kEntryHeaderSize)) return std::nullopt;

    SharedStringTable table;
    table.entries_.reserve(*count);
    while (table.entries_.size() < *count) {
        const base::ByteView start = reader.rest();
        if (!reader.take(kSharedHashSize) || !take_string(reader)) return std::nullopt;
        // The bytes that the two takes consumed: a text of 5 bytes gives a view of
        // kEntryHeaderSize + 5.
        table.entries_.push_back(start.first(start.size() - reader.remaining()));
    }
    return table;
}

types::Variant SharedStringTable::at(std::uint32_t index) {
    if (index >= entries_.size()) return empty_;
    if (const auto found = used_.find(index); found != used_.end()) return found->second;
    types::SharedString value{base::to_bytes(entries_[index].first(kSharedHashSize)),
                              base::to_bytes(entries_[index].subspan(kEntryHeaderSize))};
    return used_.emplace(index, std::move(value)).first->second;
}

std::uint32_t SharedStringPool::add(const types::SharedString& value) {
    // No entry can have an empty hash, but an index past the end reads as one.
    if (value == types::SharedString{}) return std::numeric_limits<std::uint32_t>::max();
    if (const auto found = by_address_.find(&value); found != by_address_.end()) return found->second;

    // The size is read before the insert, so the first distinct value gets 0 and the third gets 2;
    // a repeat keeps its number. The keys are views into the value's own bytes.
    const auto [entry, is_new] =
        by_content_.try_emplace({base::as_text(value.hash), base::as_text(value.data)},
                                static_cast<std::uint32_t>(by_content_.size()));
    if (is_new) {
        base::append(entries_, stored_hash(value));
        append_string(entries_, base::as_text(value.data));
    }
    return by_address_[&value] = entry->second;
}

base::Bytes SharedStringPool::payload() const {
    base::Bytes out;
    base::append_number<std::uint32_t>(out, 0);
    append_count(out, by_content_.size());
    base::append(out, entries_);
    return out;
}

}  // namespace dod::binary
