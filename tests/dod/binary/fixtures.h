/*
 * Lays out chunks of a binary file by hand, so that a test can hand a reader bytes with wrong
 * sizes, short payloads or missing parts. A payload is built first, then framed with its name and
 * three words by `raw` or `compressed`. A whole file is `header()`, the chunks and, where wanted,
 * `end()`, joined as strings. The helpers check nothing against each other.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/encoding.h"

/// Pieces of binary files, put together without the writer's help.
namespace dod::binary::fixtures {

/// The bytes of hexadecimal digits, with spaces wherever they help the eye.
inline std::string hex(std::string digits) {
    std::erase(digits, ' ');
    return std::string(base::as_text(base::from_hex(digits).value()));
}

inline std::string u32(std::size_t number) {
    // Narrowed to 32 bits, so a size of 4 GiB or more would wrap.
    return std::string(base::as_text(base::bytes_of(static_cast<std::uint32_t>(number))));
}

inline std::string raw(std::string_view name, const std::string& payload) {
    // The stored size stays 0 for a payload that is not compressed; the second word alone tells
    // its length.
    return std::string(name) + u32(0) + u32(payload.size()) + u32(0) + payload;
}

inline std::string compressed(std::string_view name, const std::string& stored, std::size_t claimed_size) {
    // The claimed size is written as given and need not match what `stored` unpacks to.
    return std::string(name) + u32(stored.size()) + u32(claimed_size) + u32(0) + stored;
}

/// An array of words below 256.
inline std::string small_words(const std::string& low_bytes) {
    // The words lie interleaved, all their highest bytes first and their lowest last. The words 1
    // and 2 become six zero bytes, then 01 02.
    return std::string(3 * low_bytes.size(), '\0') + low_bytes;
}

/// `steps` are the zigzag differences of the referents, a byte each.
inline std::string inst_payload(int index, const std::string& name, const std::string& steps) {
    return u32(index) + u32(name.size()) + name + '\0' + u32(steps.size()) + small_words(steps);
}

inline std::string inst(int index, const std::string& name, const std::string& steps) {
    return raw("INST", inst_payload(index, name, hex(steps)));
}

inline std::string prop_payload(int index, const std::string& name, int code, const std::string& column) {
    return u32(index) + u32(name.size()) + name + static_cast<char>(code) + column;
}

inline std::string prop(int index, const std::string& name, int code, const std::string& column) {
    return raw("PROP", prop_payload(index, name, code, hex(column)));
}

inline std::string prnt(const std::string& child_steps, const std::string& parent_steps) {
    // The count comes from the children alone, so a parent list of another length makes a chunk
    // that contradicts itself.
    return raw("PRNT", '\0' + u32(hex(child_steps).size()) + small_words(hex(child_steps)) +
                           small_words(hex(parent_steps)));
}

inline std::string header(int classes = 0, int instances = 0) {
    return "<ziduvo!" + hex("89FF0D0A1A0A 0000") + u32(classes) + u32(instances) + u32(0) + u32(0);
}

inline std::string end() {
    // The length of 4 keeps the zero byte, at which a view made from the bare literal would end.
    return raw({"END\0", 4}, "</ziduvo>");
}

}  // namespace dod::binary::fixtures
