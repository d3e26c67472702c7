#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "base/bytes.h"

/// The arrays of the binary format. `n` words of `w` bytes are stored as `w` planes of `n` bytes, the most
/// significant plane first, which puts like bytes side by side for the compressor.
namespace dod::binary {

/// Word `index` of the `count` words whose planes begin at `planes`. The caller has checked the length.
template <std::unsigned_integral Word>
Word untranspose(const std::uint8_t* planes, std::size_t count, std::size_t index) {
    Word word = 0;
    for (std::size_t plane = 0; plane < sizeof(Word); ++plane) {
        word = static_cast<Word>(word << 8 | planes[plane * count + index]);
    }
    return word;
}

/// Appends the planes of `count` words, of which `word_at(index)` gives each, once and in order.
template <std::invocable<std::size_t> WordAt>
void transpose(base::Bytes& out, std::size_t count, WordAt word_at) {
    using Word = std::invoke_result_t<WordAt, std::size_t>;
    static_assert(std::unsigned_integral<Word>);
    const std::size_t start = out.size();
    out.resize(start + count * sizeof(Word));
    for (std::size_t index = 0; index < count; ++index) {
        const Word word = word_at(index);
        for (std::size_t plane = 0; plane < sizeof(Word); ++plane) {
            const std::size_t shift = 8 * (sizeof(Word) - 1 - plane);
            out[start + plane * count + index] = static_cast<std::uint8_t>(word >> shift);
        }
    }
}

/// Zigzag: 0, -1, 1, -2 are stored as 0, 1, 2, 3.
template <std::signed_integral Int>
constexpr std::make_unsigned_t<Int> encode_int(Int value) {
    using Word = std::make_unsigned_t<Int>;
    return static_cast<Word>(value) << 1 ^ (value < 0 ? ~Word{0} : Word{0});
}

/// The inverse of `encode_int`.
template <std::unsigned_integral Word>
constexpr std::make_signed_t<Word> decode_int(Word word) {
    return static_cast<std::make_signed_t<Word>>(word >> 1 ^ (Word{0} - (word & 1)));
}

/// A float is stored with its sign moved to the lowest bit.
constexpr std::uint32_t encode_float(float value) {
    return std::rotl(std::bit_cast<std::uint32_t>(value), 1);
}

/// The inverse of `encode_float`.
constexpr float decode_float(std::uint32_t word) {
    return std::bit_cast<float>(std::rotr(word, 1));
}

/// A file's own number for an instance.
using Referent = std::int32_t;

/// What the writer stores for a missing parent or target.
inline constexpr Referent kNoReferent = -1;

/// Referents are stored as zigzag differences; this adds one to the referent before it, wrapping.
constexpr Referent accumulate(Referent previous, std::uint32_t word) {
    return static_cast<Referent>(std::int64_t{previous} + decode_int(word));
}

/// The referents of a whole array, four bytes to each.
std::vector<Referent> decode_referents(base::ByteView planes);

/// Appends an array of referents.
void encode_referents(base::Bytes& out, std::span<const Referent> referents);

}  // namespace dod::binary
