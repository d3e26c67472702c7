#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/byte_reader.h"
#include "base/bytes.h"
#include "base/result.h"

namespace net::wire {

/// The longest string, in bytes. A writer cuts a longer one; a reader refuses it.
inline constexpr std::size_t kMaxString = 4096;

/// The longest byte block that a reader accepts.
inline constexpr std::size_t kMaxBytes = 32 << 20;

/// The most elements that a count can announce.
inline constexpr std::size_t kMaxCount = 65'535;

/// x, y and z.
using Vec3 = std::array<float, 3>;

/// Red, green and blue, 0 to 255.
using Rgb = std::array<std::uint8_t, 3>;

/// Why a packet could not be read.
struct WireError {
    /// The kinds of failure.
    enum class Kind { Short, OverCap, NotUtf8, UnknownTag };

    Kind kind;
    /// The packet's first byte, for `UnknownTag`.
    std::uint8_t tag = 0;

    /// The sentence for the player.
    std::string text() const;

    bool operator==(const WireError&) const = default;
};

/// A value, or the reason why the packet does not hold it.
template <class T>
using WireResult = base::Result<T, WireError>;

/// Reads little-endian fields from a packet that outlives it. After a failed read it is of no further use.
class Cursor {
public:
    explicit Cursor(base::ByteView packet) : reader_(packet) {}

    /// Fixed-width numbers.
    WireResult<std::uint8_t> u8();
    WireResult<std::uint16_t> u16();
    WireResult<std::uint32_t> u32();
    WireResult<std::uint64_t> u64();
    WireResult<float> f32();

    /// One byte; any but zero is true.
    WireResult<bool> boolean();

    /// Three floats.
    WireResult<Vec3> vec3();

    /// Three bytes.
    WireResult<Rgb> rgb();

    /// A u16 length and that many bytes of UTF-8.
    WireResult<std::string> string();

    /// A u32 length and that many bytes.
    WireResult<base::Bytes> bytes();

    /// A u16 number of elements.
    WireResult<std::size_t> count() { return u16(); }

private:
    WireResult<base::ByteView> block(std::size_t length, std::size_t cap);

    base::ByteReader reader_;
};

/// Builds a packet from the fields that `Cursor` reads.
class Writer {
public:
    /// A packet that holds just its tag.
    explicit Writer(std::uint8_t tag);

    /// Fixed-width numbers.
    void u8(std::uint8_t value);
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void u64(std::uint64_t value);
    void f32(float value);

    /// 0 or 1.
    void boolean(bool value) { u8(value); }

    /// Three floats.
    void vec3(const Vec3& value);

    /// Three bytes.
    void rgb(const Rgb& value);

    /// A text, cut at the last character boundary within `kMaxString` bytes.
    void string(std::string_view text);

    /// A byte block, whole.
    void bytes(base::ByteView block);

    /// A number of elements, at most `kMaxCount`; returns how many must follow.
    std::size_t count(std::size_t elements);

    /// The finished packet.
    base::Bytes finish() && { return std::move(packet_); }

private:
    base::Bytes packet_;
};

}  // namespace net::wire
