#include "dod/binary/column_reader.h"

#include <array>
#include <utility>

#include "base/utf8.h"
#include "dod/binary/fields.h"
#include "dod/binary/planes.h"

namespace dod::binary {
namespace {

using namespace types;

struct Source {
    base::ByteReader& reader;
    std::size_t count;
    const std::shared_ptr<SharedStringTable>& shared_strings;
};

/// One value's share of the arrays of a column.
struct Cell {
    const std::uint8_t* arrays;
    std::size_t count;
    std::size_t index = 0;

    template <class Word = std::uint32_t>
    Word word(std::size_t array) const {
        return untranspose<Word>(arrays + array * count * sizeof(Word), count, index);
    }
    std::uint8_t byte(std::size_t array) const { return word<std::uint8_t>(array); }
    std::int32_t integer(std::size_t array) const { return decode_int(word(array)); }
    float real(std::size_t array) const { return decode_float(word(array)); }

    /// Gives this cell and moves on to the next value.
    Cell next() { return {arrays, count, index++}; }
};

/// The first cell of arrays that hold `width` bytes for each value.
std::optional<Cell> take_arrays(const Source& source, std::uint64_t width) {
    return Cell{TRY_OR(std::nullopt, source.reader.take(source.count * width)).data(), source.count};
}

/// A column of arrays, from whose cells `Make` makes the values.
template <std::size_t Width, auto Make>
std::optional<Column> arrays(const Source& source) {
    const Cell first = TRY_OR(std::nullopt, take_arrays(source, Width));
    return [cell = first] mutable { return Variant(Make(cell.next())); };
}

/// A record that is nothing but little-endian numbers of one type, in the order of its members.
template <class Record, class Number = float>
Record load_record(const std::uint8_t* at) {
    std::array<Number, sizeof(Record) / sizeof(Number)> numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = base::load<Number>(at + i * sizeof(Number));
    return std::bit_cast<Record>(numbers);
}

template <class Record, class Number = float>
std::optional<Record> take_record(base::ByteReader& reader) {
    return load_record<Record, Number>(TRY_OR(std::nullopt, reader.take(sizeof(Record))).data());
}

/// Checks that `Take` succeeds for every value, and gives a reader that stands at the first.
template <auto Take>
std::optional<base::ByteReader> take_each(const Source& source) {
    const base::ByteReader start = source.reader;
    for (std::size_t index = 0; index < source.count; ++index) {
        if (!Take(source.reader)) return std::nullopt;
    }
    return start;
}

/// A column whose values follow one another. `Take` reads one, and `Make` turns that into the payload.
template <auto Take, auto Make = std::identity{}>
std::optional<Column> records(const Source& source) {
    const base::ByteReader start = TRY_OR(std::nullopt, take_each<Take>(source));
    return [reader = start] mutable { return Variant(Make(*Take(reader))); };
}

ProtectedString protected_string(std::string_view bytes) {
    return {base::utf8::lossy(bytes)};
}

template <class Sequence>
std::optional<Sequence> take_sequence(base::ByteReader& reader) {
    using Keypoint = decltype(Sequence::keypoints)::value_type;
    const base::ByteView bytes = TRY_OR(std::nullopt, take_counted(reader, sizeof(Keypoint)));
    Sequence sequence;
    sequence.keypoints.reserve(bytes.size() / sizeof(Keypoint));
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(Keypoint)) {
        sequence.keypoints.push_back(load_record<Keypoint>(&bytes[at]));
    }
    return sequence;
}

std::optional<PhysicalProperties> take_physics(base::ByteReader& reader) {
    if (TRY_OR(std::nullopt, reader.read<std::uint8_t>()) != 1) return PhysicalProperties{};
    return PhysicalProperties{TRY_OR(std::nullopt, take_record<CustomPhysics>(reader))};
}

std::optional<Font> take_font(base::ByteReader& reader) {
    const auto family = take_string(reader);
    const auto weight = reader.read<std::uint16_t>();
    const auto style = reader.read<std::uint8_t>();
    const auto face = take_string(reader);
    if (!family || !weight || !style || !face) return std::nullopt;
    return Font{base::utf8::lossy(*family), base::utf8::lossy(*face), *weight, *style};
}

std::optional<Rotation> take_rotation(base::ByteReader& reader) {
    const std::uint8_t id = TRY_OR(std::nullopt, reader.read<std::uint8_t>());
    if (id == 0) return take_record<Rotation>(reader);
    if (id > kAxisRotationCount) return std::nullopt;
    return rotation_from_id(id - 1);
}

Vector3 vector3(Cell cell) {
    return {cell.real(0), cell.real(1), cell.real(2)};
}

UniqueId unique_id(Cell cell) {
    UniqueId id;
    for (std::size_t plane = 0; plane < id.bytes.size(); ++plane) id.bytes[plane] = cell.byte(plane);
    return id;
}

/// All the rotations, then the positions as arrays.
struct Frames {
    base::ByteReader rotations;
    Cell position;

    CFrame next() { return {vector3(position.next()), *take_rotation(rotations)}; }
};

std::optional<Frames> read_cframes(const Source& source) {
    const base::ByteReader rotations = TRY_OR(std::nullopt, take_each<take_rotation>(source));
    return Frames{rotations, TRY_OR(std::nullopt, take_arrays(source, 12))};
}

std::optional<Column> frames(const Source& source) {
    const Frames first = TRY_OR(std::nullopt, read_cframes(source));
    return [frames = first] mutable { return Variant(frames.next()); };
}

std::optional<Column> optional_frames(const Source& source) {
    // The frames and the presence flags each follow a type code of their own, which tells nothing new.
    if (!source.reader.take(1)) return std::nullopt;
    const Frames first = TRY_OR(std::nullopt, read_cframes(source));
    if (!source.reader.take(1)) return std::nullopt;
    const Cell flags = TRY_OR(std::nullopt, take_arrays(source, 1));
    return [frames = first, present = flags] mutable {
        const CFrame frame = frames.next();
        return Variant(present.next().byte(0) ? OptionalCFrame{frame} : OptionalCFrame{});
    };
}

std::optional<Column> refs(const Source& source) {
    const Cell first = TRY_OR(std::nullopt, take_arrays(source, 4));
    return [cell = first, referent = Referent{0}] mutable {
        referent = accumulate(referent, cell.next().word(0));
        return Variant(referent < 0 ? Ref{} : Ref{static_cast<Id>(referent)});
    };
}

std::optional<Column> shared_strings(const Source& source) {
    const Cell first = TRY_OR(std::nullopt, take_arrays(source, 4));
    return [cell = first, table = source.shared_strings] mutable { return table->at(cell.next().word(0)); };
}

constexpr std::pair<TypeCode, std::optional<Column> (*)(const Source&)> kLayouts[] = {
    // clang-format off
    {TypeCode::String, records<take_string, text_or_binary>},
    {TypeCode::Bool, arrays<1, [](Cell c) { return c.byte(0) != 0; }>},
    {TypeCode::Int32, arrays<4, [](Cell c) { return c.integer(0); }>},
    {TypeCode::Float32, arrays<4, [](Cell c) { return c.real(0); }>},
    {TypeCode::Float64, records<take_record<double, double>>},
    {TypeCode::UDim, arrays<8, [](Cell c) { return UDim{c.real(0), c.integer(1)}; }>},
    {TypeCode::UDim2,
     arrays<16, [](Cell c) { return UDim2{{c.real(0), c.integer(2)}, {c.real(1), c.integer(3)}}; }>},
    {TypeCode::Ray, records<take_record<Ray>>},
    {TypeCode::Faces, arrays<1, [](Cell c) { return Faces{c.byte(0)}; }>},
    {TypeCode::Axes, arrays<1, [](Cell c) { return Axes{c.byte(0)}; }>},
    {TypeCode::VazozIdoda, arrays<4, [](Cell c) { return VazozIdoda{c.word(0)}; }>},
    {TypeCode::Color3, arrays<12, [](Cell c) { return Color3{c.real(0), c.real(1), c.real(2)}; }>},
    {TypeCode::Vector2, arrays<8, [](Cell c) { return Vector2{c.real(0), c.real(1)}; }>},
    {TypeCode::Vector3, arrays<12, vector3>},
    {TypeCode::Vector2int16, records<take_record<Vector2int16, std::int16_t>>},
    {TypeCode::CFrame, frames},
    {TypeCode::SkippedCFrame, arrays<28, [](Cell) { return CFrame{}; }>},
    {TypeCode::Enum, arrays<4, [](Cell c) { return Enum{c.word(0)}; }>},
    {TypeCode::Ref, refs},
    {TypeCode::Vector3int16, records<take_record<Vector3int16, std::int16_t>>},
    {TypeCode::NumberSequence, records<take_sequence<NumberSequence>>},
    {TypeCode::ColorSequence, records<take_sequence<ColorSequence>>},
    {TypeCode::NumberRange, records<take_record<NumberRange>>},
    {TypeCode::Rect, arrays<16, [](Cell c) { return Rect{{c.real(0), c.real(1)}, {c.real(2), c.real(3)}}; }>},
    {TypeCode::PhysicalProperties, records<take_physics>},
    {TypeCode::Color3uint8,
     arrays<3, [](Cell c) { return Color3uint8{Color3::from_bytes(c.byte(0), c.byte(1), c.byte(2))}; }>},
    {TypeCode::Int64, arrays<8, [](Cell c) { return decode_int(c.word<std::uint64_t>(0)); }>},
    {TypeCode::SharedString, shared_strings},
    {TypeCode::ProtectedString, records<take_string, protected_string>},
    {TypeCode::OptionalCFrame, optional_frames},
    {TypeCode::UniqueId, arrays<16, unique_id>},
    {TypeCode::Font, records<take_font>},
    {TypeCode::SecurityCapabilities,
     arrays<8, [](Cell c) { return SecurityCapabilities{c.word<std::uint64_t>(0)}; }>},
    // clang-format on
};

}  // namespace

std::optional<Column> read_values(base::ByteReader& reader, TypeCode code, std::size_t count,
                                  const std::shared_ptr<SharedStringTable>& shared_strings) {
    for (const auto& [known, read] : kLayouts) {
        if (known == code) return read({reader, count, shared_strings});
    }
    return std::nullopt;
}

}  // namespace dod::binary
