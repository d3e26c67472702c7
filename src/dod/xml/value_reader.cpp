#include "dod/xml/value_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/encoding.h"
#include "base/number_text.h"
#include "base/result.h"
#include "base/saturate.h"
#include "base/text.h"
#include "base/utf8.h"
#include "dod/xml/format.h"

namespace dod::xml {
namespace {

using namespace types;
using base::saturate;

double real(Element element) {
    return base::parse_double(element.text()).value_or(0);
}

bool boolean(Element element) {
    return base::equal_ignoring_case(element.text(), "true");
}

std::int64_t int64(Element element) {
    // A double would round what lies beyond 2^53.
    const auto exact = base::parse_integer<std::int64_t>(element.text());
    return exact ? *exact : saturate<std::int64_t>(real(element));
}

String string(Element element) {
    return element.all_text();
}

Variant binary_string(Element element) {
    std::string text = element.all_text();
    const auto bytes = base::from_base64(text);
    return bytes ? text_or_binary(base::as_text(*bytes)) : Variant(std::move(text));
}

UDim udim(Element element, std::string_view scale, std::string_view offset) {
    return {element.number(scale), saturate<std::int32_t>(element.number(offset))};
}

/// The numbers of these children, 0 where missing.
template <std::size_t Count>
std::array<float, Count> child_numbers(Element element, const ChildTags<Count>& tags) {
    std::array<float, Count> found{};
    element.read_numbers(tags, found);
    return found;
}

Vector2 vector2(Element element) {
    static constexpr ChildTags<2> kTags({"X", "Y"});
    const auto [x, y] = child_numbers(element, kTags);
    return {x, y};
}

Vector3 vector3(Element element) {
    static constexpr ChildTags<3> kTags({"X", "Y", "Z"});
    const auto [x, y, z] = child_numbers(element, kTags);
    return {x, y, z};
}

Vector3int16 vector3int16(Element element) {
    const auto [x, y, z] = vector3(element);
    return {saturate<std::int16_t>(x), saturate<std::int16_t>(y), saturate<std::int16_t>(z)};
}

Vector2int16 vector2int16(Element element) {
    const Vector3int16 vector = vector3int16(element);
    return {vector.x, vector.y};
}

std::optional<Color3> packed_color(Element element) {
    const std::uint32_t packed = TRY_OR(std::nullopt, base::parse_integer<std::uint32_t>(element.text()));
    return Color3::from_bytes(packed >> 16 & 0xFF, packed >> 8 & 0xFF, packed & 0xFF);
}

Color3 color3(Element element) {
    if (const auto packed = packed_color(element)) return *packed;
    static constexpr ChildTags<3> kTags({"R", "G", "B"});
    const auto [r, g, b] = child_numbers(element, kTags);
    return {r, g, b};
}

Color3uint8 color3uint8(Element element) {
    if (!element.child("R").exists()) return {packed_color(element).value_or(Color3{1, 1, 1})};
    const auto channel = [&](std::string_view tag) {
        const float value = element.number(tag);
        return value > 1 ? value / 255 : value;
    };
    return {{channel("R"), channel("G"), channel("B")}};
}

OptionalCFrame optional_frame(Element element) {
    if (!element.has_children()) return {};
    static constexpr ChildTags kTags([] {
        std::array<std::string_view, 3 + kRotationTags.size()> tags = {"X", "Y", "Z"};
        std::ranges::copy(kRotationTags, tags.begin() + 3);
        return tags;
    }());
    std::array<float, kTags.names.size()> entries{};
    std::ranges::copy(kIdentityRotation, entries.begin() + 3);
    element.read_numbers(kTags, entries);
    CFrame frame{{entries[0], entries[1], entries[2]}};
    std::ranges::copy(entries.begin() + 3, entries.end(), frame.rotation.begin());
    return {frame};
}

Variant frame(Element element) {
    const OptionalCFrame value = optional_frame(element);
    return value.frame ? Variant(*value.frame) : Variant(value);
}

/// The words of the text that read as numbers.
std::vector<float> numbers(std::string_view text) {
    std::vector<float> found;
    for (text = base::trim_start(text); !text.empty();) {
        std::size_t end = 0;
        while (end < text.size()) {
            const base::utf8::Character character = base::utf8::first(text.substr(end));
            if (base::is_white_space(character.code)) break;
            end += character.size;
        }
        if (const auto number = base::parse_float(text.substr(0, end))) found.push_back(*number);
        text = base::trim_start(text.substr(end));
    }
    return found;
}

NumberSequence number_sequence(Element element) {
    const std::vector<float> n = numbers(element.text());
    NumberSequence sequence;
    for (std::size_t at = 0; at + 3 <= n.size(); at += 3)
        sequence.keypoints.push_back({n[at], n[at + 1], n[at + 2]});
    return sequence;
}

ColorSequence color_sequence(Element element) {
    const std::vector<float> n = numbers(element.text());
    ColorSequence sequence;
    for (std::size_t at = 0; at + 5 <= n.size(); at += 5) {
        sequence.keypoints.push_back({n[at], {n[at + 1], n[at + 2], n[at + 3]}, n[at + 4]});
    }
    return sequence;
}

NumberRange number_range(Element element) {
    const std::vector<float> bounds = numbers(element.text());
    return bounds.empty() ? NumberRange{} : NumberRange{bounds.front(), bounds.back()};
}

Rect rect(Element element) {
    return {vector2(element.child("min")), vector2(element.child("max"))};
}

PhysicalProperties physics(Element element) {
    if (!boolean(element.child("CustomPhysics"))) return {};
    return {CustomPhysics{
        .density = element.number("Density", 0.7f),
        .friction = element.number("Friction", 0.3f),
        .elasticity = element.number("Elasticity", 0.5f),
        .friction_weight = element.number("FrictionWeight", 1),
        .elasticity_weight = element.number("ElasticityWeight", 1),
    }};
}

Font font(Element element) {
    return {
        .family = std::string(element.child("Family").text()),
        .cached_face_id = std::string(element.child("CachedFaceId").text()),
        .weight = saturate<std::uint16_t>(element.number("Weight", 400)),
        .style = element.child("Style").text() == "Italic",
    };
}

SecurityCapabilities capabilities(Element element) {
    return {base::parse_integer<std::uint64_t>(element.text()).value_or(0)};
}

template <auto Read>
Variant by(Element element) {
    return Read(element);
}

constexpr std::pair<std::string_view, ValueReader> kReaders[] = {
    // clang-format off
    {"string", by<string>},
    {"Content", by<string>},
    {"ContentId", by<string>},
    {"BinaryString", binary_string},
    {"ProtectedString", by<[](Element e) { return ProtectedString{e.all_text()}; }>},
    {"bool", by<boolean>},
    {"int", by<[](Element e) { return saturate<std::int32_t>(real(e)); }>},
    {"int64", by<int64>},
    {"float", by<[](Element e) { return base::parse_float(e.text()).value_or(0); }>},
    {"double", by<real>},
    {"token", by<[](Element e) { return Enum{saturate<std::uint32_t>(real(e))}; }>},
    {"VazozIdoda", by<[](Element e) { return VazozIdoda{saturate<std::uint32_t>(real(e))}; }>},
    {"UDim", by<[](Element e) { return udim(e, "S", "O"); }>},
    {"UDim2", by<[](Element e) { return UDim2{udim(e, "XS", "XO"), udim(e, "YS", "YO")}; }>},
    {"Ray", by<[](Element e) { return Ray{vector3(e.child("origin")), vector3(e.child("direction"))}; }>},
    {"Faces", by<[](Element e) { return Faces{saturate<std::uint8_t>(e.number("faces"))}; }>},
    {"Axes", by<[](Element e) { return Axes{saturate<std::uint8_t>(e.number("axes"))}; }>},
    {"Color3", by<color3>},
    {"Color3uint8", by<color3uint8>},
    {"Vector2", by<vector2>},
    {"Vector3", by<vector3>},
    {"Vector2int16", by<vector2int16>},
    {"Vector3int16", by<vector3int16>},
    {"CoordinateFrame", frame},
    {"OptionalCoordinateFrame", by<optional_frame>},
    {"Ref", by<[](Element) { return Ref{}; }>},
    {"NumberSequence", by<number_sequence>},
    {"ColorSequence", by<color_sequence>},
    {"NumberRange", by<number_range>},
    {"Rect2D", by<rect>},
    {"Rect", by<rect>},
    {"PhysicalProperties", by<physics>},
    {"SharedString", by<[](Element e) { return SharedString{.hash = base::to_bytes(e.text())}; }>},
    {"UniqueId", by<[](Element e) { return e.text(); }>},
    {"Font", by<font>},
    {"SecurityCapabilities", by<capabilities>},
    // clang-format on
};

}  // namespace

ValueReader value_reader(std::string_view tag) {
    for (const auto& [known, read] : kReaders) {
        if (known == tag) return read;
    }
    return nullptr;
}

}  // namespace dod::xml
