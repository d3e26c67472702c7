#include "dod/binary/column_writer.h"

#include <array>
#include <bit>
#include <utility>
#include <vector>

#include "base/saturate.h"
#include "dod/binary/fields.h"
#include "dod/vazozidoda.h"

namespace dod::binary {
namespace {

using namespace types;

struct Job {
    base::Bytes& out;
    std::span<const Variant* const> values;
    const FileTables& tables;
};

template <Payload T>
T as(const Variant& value) {
    const T* payload = value.get_if<T>();
    return payload ? *payload : T{};
}

template <class Number>
Number as_number(const Variant& value) {
    const auto convert = [](auto number) {
        if constexpr (std::integral<Number>) {
            return base::saturate<Number>(number);
        } else {
            return static_cast<Number>(number);
        }
    };
    // Every other kind fits a double exactly.
    const auto* wide = value.get_if<std::int64_t>();
    return wide ? convert(*wide) : convert(value.number().value_or(0));
}

std::uint8_t as_bit_set(const Variant& value) {
    return value.is<Faces>() ? as<Faces>(value).bits : as<Axes>(value).bits;
}

std::uint32_t as_word(const Variant& value) {
    if (value.is<Enum>()) return as<Enum>(value).value;
    if (value.is<VazozIdoda>()) return as<VazozIdoda>(value).number;
    return static_cast<std::uint32_t>(as<std::int32_t>(value));
}

Color3 as_color(const Variant& value) {
    return value.is<Color3>() ? as<Color3>(value) : as<Color3uint8>(value).color;
}

std::optional<CFrame> as_frame(const Variant& value) {
    return value.is<CFrame>() ? as<CFrame>(value) : as<OptionalCFrame>(value).frame;
}

/// The word that stores a member in an array.
template <class Member>
auto encode(Member member) {
    if constexpr (std::is_same_v<Member, float>) {
        return encode_float(member);
    } else if constexpr (std::signed_integral<Member>) {
        return encode_int(member);
    } else if constexpr (std::is_same_v<Member, bool>) {
        return std::uint8_t{member};
    } else {
        return member;
    }
}

template <class... Members>
auto words(Members... members) {
    return std::array{encode(members)...};
}

/// A column of arrays, one for each of the words that `Split` makes of what `Convert` makes of a value.
template <auto Convert, auto Split = [](auto whole) { return words(whole); }>
void arrays(const Job& job) {
    std::vector<decltype(Split(Convert(*job.values[0])))> rows;
    rows.reserve(job.values.size());
    for (const Variant* value : job.values) rows.push_back(Split(Convert(*value)));
    for (std::size_t array = 0; array < std::tuple_size_v<typename decltype(rows)::value_type>; ++array) {
        transpose(job.out, rows.size(), [&](std::size_t index) { return rows[index][array]; });
    }
}

/// A record that is nothing but numbers of one type, in the order of its members.
template <class Number = float, class Record>
void append_record(base::Bytes& out, const Record& record) {
    for (const Number number : std::bit_cast<std::array<Number, sizeof(Record) / sizeof(Number)>>(record)) {
        base::append_number<Number>(out, number);
    }
}

template <auto Convert, class Number = float>
void records(const Job& job) {
    for (const Variant* value : job.values) append_record<Number>(job.out, Convert(*value));
}

void strings(const Job& job) {
    for (const Variant* value : job.values) append_string(job.out, value->characters().value_or(""));
}

template <class Sequence>
void sequences(const Job& job) {
    for (const Variant* value : job.values) {
        const auto keypoints = as<Sequence>(*value).keypoints;
        append_count(job.out, keypoints.size());
        for (const auto& keypoint : keypoints) append_record(job.out, keypoint);
    }
}

void physics(const Job& job) {
    for (const Variant* value : job.values) {
        const auto custom = as<PhysicalProperties>(*value).custom;
        job.out.push_back(custom.has_value());
        if (custom) append_record(job.out, *custom);
    }
}

void fonts(const Job& job) {
    for (const Variant* value : job.values) {
        const Font font = value->is<Font>() ? as<Font>(*value) : Font{.weight = 0};
        append_string(job.out, font.family);
        base::append_number<std::uint16_t>(job.out, font.weight);
        job.out.push_back(font.style);
        append_string(job.out, font.cached_face_id);
    }
}

auto vector3_words(Vector3 vector) {
    return words(vector.x, vector.y, vector.z);
}

Vector3 as_position(const Variant& value) {
    return as_frame(value).value_or(CFrame{}).position;
}

void frames(const Job& job) {
    for (const Variant* value : job.values) {
        const Rotation rotation = as_frame(*value).value_or(CFrame{}).rotation;
        const auto id = rotation_id(rotation);
        job.out.push_back(id.value_or(0));
        if (!id) append_record(job.out, rotation);
    }
    arrays<as_position, vector3_words>(job);
}

void optional_frames(const Job& job) {
    job.out.push_back(std::to_underlying(TypeCode::CFrame));
    frames(job);
    job.out.push_back(std::to_underlying(TypeCode::Bool));
    for (const Variant* value : job.values) job.out.push_back(as_frame(*value).has_value());
}

void refs(const Job& job) {
    std::vector<Referent> targets;
    targets.reserve(job.values.size());
    for (const Variant* value : job.values) {
        const auto id = as<Ref>(*value).id;
        targets.push_back(id && *id < job.tables.referents.size() ? job.tables.referents[*id] : kNoReferent);
    }
    encode_referents(job.out, targets);
}

void shared_strings(const Job& job) {
    static const SharedString kEmpty;
    transpose(job.out, job.values.size(), [&](std::size_t index) {
        const auto* value = job.values[index]->get_if<SharedString>();
        return job.tables.shared_strings.add(value ? *value : kEmpty);
    });
}

constexpr std::pair<TypeCode, void (*)(const Job&)> kLayouts[] = {
    // clang-format off
    {TypeCode::String, strings},
    {TypeCode::Bool, arrays<as<bool>>},
    {TypeCode::Int32, arrays<as_number<std::int32_t>>},
    {TypeCode::Float32, arrays<as_number<float>>},
    {TypeCode::Float64, records<as_number<double>, double>},
    {TypeCode::UDim, arrays<as<UDim>, [](UDim u) { return words(u.scale, u.offset); }>},
    {TypeCode::UDim2,
     arrays<as<UDim2>, [](UDim2 u) { return words(u.x.scale, u.y.scale, u.x.offset, u.y.offset); }>},
    {TypeCode::Ray, records<as<Ray>>},
    {TypeCode::Faces, arrays<as_bit_set>},
    {TypeCode::Axes, arrays<as_bit_set>},
    {TypeCode::VazozIdoda, arrays<as_word>},
    {TypeCode::Color3, arrays<as_color, [](Color3 c) { return words(c.r, c.g, c.b); }>},
    {TypeCode::Vector2, arrays<as<Vector2>, [](Vector2 v) { return words(v.x, v.y); }>},
    {TypeCode::Vector3, arrays<as<Vector3>, vector3_words>},
    {TypeCode::Vector2int16, records<as<Vector2int16>, std::int16_t>},
    {TypeCode::CFrame, frames},
    {TypeCode::Enum, arrays<as_word>},
    {TypeCode::Ref, refs},
    {TypeCode::Vector3int16, records<as<Vector3int16>, std::int16_t>},
    {TypeCode::NumberSequence, sequences<NumberSequence>},
    {TypeCode::ColorSequence, sequences<ColorSequence>},
    {TypeCode::NumberRange, records<as<NumberRange>>},
    {TypeCode::Rect, arrays<as<Rect>, [](Rect r) { return words(r.min.x, r.min.y, r.max.x, r.max.y); }>},
    {TypeCode::PhysicalProperties, physics},
    {TypeCode::Color3uint8, arrays<as_color, [](Color3 c) { return c.to_bytes(); }>},
    {TypeCode::Int64, arrays<as_number<std::int64_t>>},
    {TypeCode::SharedString, shared_strings},
    {TypeCode::ProtectedString, strings},
    {TypeCode::OptionalCFrame, optional_frames},
    {TypeCode::UniqueId, arrays<as<UniqueId>, [](UniqueId id) { return id.bytes; }>},
    {TypeCode::Font, fonts},
    {TypeCode::SecurityCapabilities,
     arrays<as<SecurityCapabilities>, [](SecurityCapabilities s) { return words(s.bits); }>},
    // clang-format on
};

}  // namespace

Variant default_value(TypeCode code) {
    switch (code) {
        case TypeCode::VazozIdoda: return VazozIdoda{vazozidoda::kDefault};
        case TypeCode::Color3:
        case TypeCode::Color3uint8: return Color3{1, 1, 1};
        // Every other column writes this as its own zero.
        default: return false;
    }
}

std::uint64_t value_bytes(TypeCode code, const Variant& value) {
    constexpr std::uint64_t kCount = sizeof(std::uint32_t);
    // As `fonts` writes them: two texts, a weight and a style.
    constexpr std::uint64_t kFontFields = 2 * kCount + sizeof(std::uint16_t) + 1;
    switch (code) {
        case TypeCode::String:
        case TypeCode::ProtectedString: return kCount + value.characters().value_or("").size();
        case TypeCode::NumberSequence: {
            const auto* sequence = value.get_if<NumberSequence>();
            return kCount + (sequence ? sequence->keypoints.size() * sizeof(NumberKeypoint) : 0);
        }
        case TypeCode::ColorSequence: {
            const auto* sequence = value.get_if<ColorSequence>();
            return kCount + (sequence ? sequence->keypoints.size() * sizeof(ColorKeypoint) : 0);
        }
        case TypeCode::Font: {
            const auto* font = value.get_if<Font>();
            return kFontFields + (font ? font->family.size() + font->cached_face_id.size() : 0);
        }
        default: return kWidestFixedValue;
    }
}

void write_values(base::Bytes& out, std::span<const Variant* const> values, TypeCode code,
                  const FileTables& tables) {
    for (const auto& [known, write] : kLayouts) {
        if (known == code) write({out, values, tables});
    }
}

}  // namespace dod::binary
