#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace base {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// An integer or a float, as files and packets store them.
template <class T>
concept Scalar = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// The bytes of a text.
inline ByteView as_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The bytes as characters, valid UTF-8 or not.
inline std::string_view as_text(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// An owned copy.
inline Bytes to_bytes(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

inline Bytes to_bytes(std::string_view text) {
    return to_bytes(as_bytes(text));
}

/// The number stored at `at`, which need not be aligned. For outside input use `ByteReader`.
template <Scalar T, std::endian Order = std::endian::little>
T load(const std::uint8_t* at) {
    std::array<std::uint8_t, sizeof(T)> bytes;
    std::memcpy(bytes.data(), at, sizeof(T));
    if constexpr (Order != std::endian::native) std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

/// The bytes that store `value`.
template <std::endian Order = std::endian::little, Scalar T>
constexpr std::array<std::uint8_t, sizeof(T)> bytes_of(T value) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    if constexpr (Order != std::endian::native) std::ranges::reverse(bytes);
    return bytes;
}

/// Writes a number at `at`, which need not be aligned.
template <std::endian Order = std::endian::little, Scalar T>
void store(std::uint8_t* at, T value) {
    std::memcpy(at, bytes_of<Order>(value).data(), sizeof(T));
}

/// Adds bytes at the end.
inline void append(Bytes& out, ByteView bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

inline void append(Bytes& out, std::string_view text) {
    append(out, as_bytes(text));
}

/// Adds a number at the end. The width is always spelled out: `append_number<std::uint32_t>(out, count)`.
template <Scalar T, std::endian Order = std::endian::little>
void append_number(Bytes& out, std::type_identity_t<T> value) {
    append(out, bytes_of<Order>(value));
}

}  // namespace base
