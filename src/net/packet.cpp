/*
 * Turns packets into bytes and back by walking the field tuples of `layout::fields`. `Encoder` and
 * `Decoder` have one overload for each kind of field, and records, arrays and lists recurse into
 * their elements. `encode_any` writes the tag of the variant's current kind and then its fields;
 * `decode_any` reads the tag and picks the matching reader from a table. A decoding failure stops
 * the walk at once and comes back as the `WireError` of the field that failed.
 */
#include "net/packet.h"

#include <algorithm>
#include <span>
#include <utility>

#include "net/layout.h"

namespace net::packet {
namespace {

using wire::WireError;
using wire::WireResult;

// A forged count must not make us reserve memory before any element has been read.
constexpr std::size_t kMostReserved = 4096;

// Holds for types that have a row in the layout. It keeps the generic record overloads away from
// plain fields such as numbers and strings.
template <class T>
concept Record = requires(T record) { layout::fields(record); };

class Encoder {
public:
    explicit Encoder(wire::Writer& writer) : writer_(writer) {}

    void put(bool value) { writer_.boolean(value); }
    void put(std::uint8_t value) { writer_.u8(value); }
    void put(std::uint16_t value) { writer_.u16(value); }
    void put(std::uint32_t value) { writer_.u32(value); }
    void put(std::uint64_t value) { writer_.u64(value); }
    void put(float value) { writer_.f32(value); }
    void put(const Vec3& value) { writer_.vec3(value); }
    void put(const Rgb& value) { writer_.rgb(value); }
    void put(const std::string& text) { writer_.string(text); }
    void put(const base::Bytes& block) { writer_.bytes(block); }
    // Being no template, this overload wins over the one for lists of records, so players get the
    // count format of `Writer::count`. Only as many entries are written as that call returns, so
    // that the count and the entries agree.
    void put(const std::vector<PlayerEntry>& list) {
        put_each(std::span(list).first(writer_.count(list.size())));
    }

    // The size is part of the type, so no count is written, and the decoder expects exactly `Size`
    // elements.
    template <class T, std::size_t Size>
    void put(const std::array<T, Size>& values) {
        put_each(values);
    }

    template <Record T>
    void put(const std::vector<T>& list) {
        writer_.u32(static_cast<std::uint32_t>(list.size()));
        put_each(list);
    }

    void put(const Record auto& record) {
        // A fold over the comma runs from left to right, which is what puts the fields on the wire
        // in the order of the row.
        std::apply([&](const auto&... field) { (put(field), ...); }, layout::fields(record));
    }

private:
    void put_each(const auto& values) {
        for (const auto& value : values) put(value);
    }

    wire::Writer& writer_;
};

// Each `get` is false at the first field that cannot be read, and `error_` then says why.
class Decoder {
public:
    explicit Decoder(wire::Cursor& cursor) : cursor_(cursor) {}

    template <Record T>
    WireResult<T> read() {
        T record;
        if (!get(record)) return base::fail(error_);
        return record;
    }

private:
    bool get(bool& value) { return take(value, cursor_.boolean()); }
    bool get(std::uint8_t& value) { return take(value, cursor_.u8()); }
    bool get(std::uint16_t& value) { return take(value, cursor_.u16()); }
    bool get(std::uint32_t& value) { return take(value, cursor_.u32()); }
    bool get(std::uint64_t& value) { return take(value, cursor_.u64()); }
    bool get(float& value) { return take(value, cursor_.f32()); }
    bool get(Vec3& value) { return take(value, cursor_.vec3()); }
    bool get(Rgb& value) { return take(value, cursor_.rgb()); }
    bool get(std::string& text) { return take(text, cursor_.string()); }
    bool get(base::Bytes& block) { return take(block, cursor_.bytes()); }
    bool get(std::vector<PlayerEntry>& list) { return get_list(list, cursor_.count()); }

    template <class T, std::size_t Size>
    bool get(std::array<T, Size>& values) {
        return std::ranges::all_of(values, [&](T& value) { return get(value); });
    }

    template <Record T>
    bool get(std::vector<T>& list) {
        return get_list(list, cursor_.u32());
    }

    bool get(Record auto& record) {
        // The `&&` fold stops at the first failure: if the second of four fields is cut short, the
        // third and fourth are not tried and `error_` keeps the second's reason.
        return std::apply([&](auto&... field) { return (get(field) && ...); }, layout::fields(record));
    }

    bool get_list(auto& list, WireResult<std::size_t> announced) {
        std::size_t count = 0;
        if (!take(count, std::move(announced))) return false;
        // The reservation is only a start, not a limit: with 5,000 announced, room for 4,096 is
        // reserved and the list grows for the rest. A count of zero gives an empty list and
        // succeeds.
        list.reserve(std::min(count, kMostReserved));
        while (list.size() < count) {
            if (!get(list.emplace_back())) return false;
        }
        return true;
    }

    // Every read ends up here, which makes it the one place that sets `error_`. On failure the
    // field keeps its former value.
    template <class T>
    bool take(T& field, WireResult<T>&& read) {
        if (read)
            field = std::move(*read);
        else
            error_ = read.error();
        return read.has_value();
    }

    wire::Cursor& cursor_;
    WireError error_{WireError::Kind::Short};
};

template <class... Kinds>
base::Bytes encode_any(const std::variant<Kinds...>& packet) {
    const auto encode_kind = [](const auto& kind) {
        wire::Writer writer(kind.kTag);
        Encoder(writer).put(kind);
        return std::move(writer).finish();
    };
    return std::visit(encode_kind, packet);
}

// The second parameter carries no data; it only lets the compiler deduce the kinds of the variant.
template <class Packet, class... Kinds>
WireResult<Packet> decode_any(base::ByteView bytes, std::type_identity<std::variant<Kinds...>>) {
    struct Row {
        std::uint8_t tag;
        WireResult<Packet> (*read)(wire::Cursor&);
    };
    // One row for each kind, built at compile time. The search takes the first match, so no two
    // kinds of one variant may share a tag.
    static constexpr Row kRows[] = {{Kinds::kTag, [](wire::Cursor& cursor) -> WireResult<Packet> {
                                         return Decoder(cursor).read<Kinds>();
                                     }}...};

    wire::Cursor cursor(bytes);
    // Empty input already fails here, with the cursor's own error rather than `UnknownTag`.
    const std::uint8_t tag = TRY(cursor.u8());
    const auto row = std::ranges::find(kRows, tag, &Row::tag);
    if (row == std::end(kRows)) return base::fail(WireError{WireError::Kind::UnknownTag, tag});
    return row->read(cursor);
}

}  // namespace

base::Bytes ClientPacket::encode() const {
    return encode_any(*this);
}

WireResult<ClientPacket> ClientPacket::decode(base::ByteView bytes) {
    return decode_any<ClientPacket>(bytes, std::type_identity<to_server::Any>());
}

base::Bytes ServerPacket::encode() const {
    return encode_any(*this);
}

WireResult<ServerPacket> ServerPacket::decode(base::ByteView bytes) {
    return decode_any<ServerPacket>(bytes, std::type_identity<to_client::Any>());
}

// Writes the fields alone, without a tag, behind whatever the writer already holds.
void write_shape(wire::Writer& writer, const Shape& shape) {
    Encoder(writer).put(shape);
}

WireResult<Shape> read_shape(wire::Cursor& cursor) {
    return Decoder(cursor).read<Shape>();
}

void write_appearance(wire::Writer& writer, const Appearance& appearance) {
    Encoder(writer).put(appearance);
}

WireResult<Appearance> read_appearance(wire::Cursor& cursor) {
    return Decoder(cursor).read<Appearance>();
}

WireResult<Dressing> read_dressing(wire::Cursor& cursor) {
    return Decoder(cursor).read<Dressing>();
}

// The match is exact, including case and spaces: "Left Arm" gives 7, while "LeftArm" and "left
// arm" give nothing.
std::optional<std::uint8_t> form::body_part(std::string_view name) {
    constexpr std::pair<std::string_view, std::uint8_t> kKinds[] = {
        {"Head", 5}, {"Torso", 6}, {"Left Arm", 7}, {"Right Arm", 8}, {"Left Leg", 9}, {"Right Leg", 10},
    };
    for (const auto& [part, kind] : kKinds) {
        if (part == name) return kind;
    }
    return std::nullopt;
}

}  // namespace net::packet
