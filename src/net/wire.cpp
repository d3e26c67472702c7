/*
 * Turns packet fields into bytes and back. Each `Cursor` read takes its bytes from the front of
 * what is left, and larger fields are built from smaller reads whose first failure `TRY` hands to
 * the caller. `Writer` appends to one buffer that starts with the tag, so fields must be written
 * in the order in which they are read.
 */
#include "net/wire.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/utf8.h"

namespace net::wire {
namespace {

using Kind = WireError::Kind;

template <class T>
WireResult<T> or_short(std::optional<T> field) {
    if (!field) return base::fail(WireError{Kind::Short});
    return *field;
}

// UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 masks to 0x80 and is one, while the lead
// byte 0xC3 masks to 0xC0.
bool is_continuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string WireError::text() const {
    // A new kind needs a case here, as leaving the switch is undefined behaviour.
    switch (kind) {
        case Kind::Short: return "the packet ends early";
        case Kind::OverCap: return "a length in the packet is over the cap";
        case Kind::NotUtf8: return "a string is not utf-8";
        case Kind::UnknownTag: return fmt::format("unknown packet tag {}", tag);
    }
    std::unreachable();
}

WireResult<std::uint8_t> Cursor::u8() {
    return or_short(reader_.read<std::uint8_t>());
}

WireResult<std::uint16_t> Cursor::u16() {
    return or_short(reader_.read<std::uint16_t>());
}

WireResult<std::uint32_t> Cursor::u32() {
    return or_short(reader_.read<std::uint32_t>());
}

WireResult<std::uint64_t> Cursor::u64() {
    return or_short(reader_.read<std::uint64_t>());
}

WireResult<float> Cursor::f32() {
    return or_short(reader_.read<float>());
}

WireResult<bool> Cursor::boolean() {
    return TRY(u8()) != 0;
}

WireResult<Vec3> Cursor::vec3() {
    // Braces evaluate from left to right, which keeps x, y and z in wire order.
    return Vec3{TRY(f32()), TRY(f32()), TRY(f32())};
}

WireResult<Rgb> Cursor::rgb() {
    return Rgb{TRY(u8()), TRY(u8()), TRY(u8())};
}

WireResult<std::string> Cursor::string() {
    const std::size_t length = TRY(u16());
    const std::string_view text = base::as_text(TRY(block(length, kMaxString)));
    if (!base::utf8::is_valid(text)) return base::fail(WireError{Kind::NotUtf8});
    return std::string(text);
}

WireResult<base::Bytes> Cursor::bytes() {
    const std::size_t length = TRY(u32());
    // The copy is made only after `block` has checked the length, so a false length allocates
    // nothing.
    return base::to_bytes(TRY(block(length, kMaxBytes)));
}

WireResult<base::ByteView> Cursor::block(std::size_t length, std::size_t cap) {
    // The cap comes first: a string length of 5000 is `OverCap` even if the packet is also too
    // short for it.
    if (length > cap) return base::fail(WireError{Kind::OverCap});
    return or_short(reader_.take(length));
}

Writer::Writer(std::uint8_t tag) {
    // Room for the packets that go out every frame.
    packet_.reserve(64);
    u8(tag);
}

void Writer::u8(std::uint8_t value) {
    packet_.push_back(value);
}

void Writer::u16(std::uint16_t value) {
    base::append_number<std::uint16_t>(packet_, value);
}

void Writer::u32(std::uint32_t value) {
    base::append_number<std::uint32_t>(packet_, value);
}

void Writer::u64(std::uint64_t value) {
    base::append_number<std::uint64_t>(packet_, value);
}

void Writer::f32(float value) {
    base::append_number<float>(packet_, value);
}

void Writer::vec3(const Vec3& value) {
    for (const float component : value) f32(component);
}

void Writer::rgb(const Rgb& value) {
    base::append(packet_, value);
}

void Writer::string(std::string_view text) {
    // Steps back while the first byte left out is a continuation. If a two-byte character sits at
    // 4095 and 4096, the cut moves from 4096 to 4095 and drops it whole. A text that fits is not
    // touched.
    std::size_t length = std::min(text.size(), kMaxString);
    while (length > 0 && length < text.size() && is_continuation(text[length])) --length;
    u16(static_cast<std::uint16_t>(length));
    base::append(packet_, text.substr(0, length));
}

void Writer::bytes(base::ByteView block) {
    // Nothing is cut here; `Cursor::bytes` refuses a block over `kMaxBytes`.
    u32(static_cast<std::uint32_t>(block.size()));
    base::append(packet_, block);
}

// For 70,000 elements it writes and returns 65,535; a caller that wrote more would shift the
// fields after them.
std::size_t Writer::count(std::size_t elements) {
    const std::size_t announced = std::min(elements, kMaxCount);
    u16(static_cast<std::uint16_t>(announced));
    return announced;
}

}  // namespace net::wire
