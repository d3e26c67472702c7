#include "dod/xml/value_writer.h"

#include <concepts>
#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "base/encoding.h"
#include "base/number_text.h"
#include "base/overloaded.h"
#include "base/utf8.h"
#include "dod/instance.h"
#include "dod/xml/format.h"

namespace dod::xml {
namespace {

using namespace types;

constexpr std::string_view kTags[kKindCount] = {
    "string",
    "BinaryString",
    "ProtectedString",
    "bool",
    "int",
    "int64",
    "float",
    "double",
    "token",
    "int",
    "UDim",
    "UDim2",
    "Ray",
    "Faces",
    "Axes",
    "Color3",
    "Color3uint8",
    "Vector2",
    "Vector3",
    "Vector2int16",
    "Vector3int16",
    "CoordinateFrame",
    "OptionalCoordinateFrame",
    "Ref",
    "NumberSequence",
    "ColorSequence",
    "NumberRange",
    "Rect2D",
    "PhysicalProperties",
    "SharedString",
    "UniqueId",
    "Font",
    "SecurityCapabilities",
};

std::string text(std::integral auto number) {
    return fmt::to_string(number);
}

std::string text(std::floating_point auto number) {
    return base::number_text(number);
}

std::string text(const String& string) {
    return escape(string);
}

std::string wrap(std::string_view tag, std::string_view markup) {
    return fmt::format("<{0}>{1}</{0}>", tag, markup);
}

template <class Content>
std::string child(std::string_view tag, const Content& content) {
    return wrap(tag, text(content));
}

/// Each number followed by a space.
std::string list(std::initializer_list<float> numbers) {
    std::string out;
    for (const float number : numbers) out += text(number) + ' ';
    return out;
}

std::string text(const BinaryString& string) {
    return base::to_base64(string.bytes);
}

std::string text(const ProtectedString& string) {
    return escape(string.text);
}

std::string text(Enum item) {
    return text(item.value);
}

std::string text(VazozIdoda color) {
    return text(color.number);
}

std::string text(UDim udim) {
    return child("S", udim.scale) + child("O", udim.offset);
}

std::string text(UDim2 udim) {
    return child("XS", udim.x.scale) + child("XO", udim.x.offset) + child("YS", udim.y.scale) +
           child("YO", udim.y.offset);
}

std::string text(Faces faces) {
    return child("faces", faces.bits);
}

std::string text(Axes axes) {
    return child("axes", axes.bits);
}

std::string text(Color3 color) {
    return child("R", color.r) + child("G", color.g) + child("B", color.b);
}

std::string text(Color3uint8 color) {
    const auto [r, g, b] = color.color.to_bytes();
    return text(r << 16 | g << 8 | b);
}

/// Any of the four vectors.
template <class Vector>
    requires std::is_arithmetic_v<decltype(Vector::x)>
std::string text(Vector vector) {
    std::string out = child("X", vector.x) + child("Y", vector.y);
    if constexpr (requires { vector.z; }) out += child("Z", vector.z);
    return out;
}

std::string text(const Ray& ray) {
    return wrap("origin", text(ray.origin)) + wrap("direction", text(ray.direction));
}

std::string text(const CFrame& frame) {
    std::string out = text(frame.position);
    for (std::size_t entry = 0; entry < kRotationTags.size(); ++entry) {
        out += child(kRotationTags[entry], frame.rotation[entry]);
    }
    return out;
}

std::string text(const OptionalCFrame& optional) {
    return optional.frame ? text(*optional.frame) : "";
}

std::string text(const NumberSequence& sequence) {
    std::string out;
    for (const auto& [time, value, envelope] : sequence.keypoints) out += list({time, value, envelope});
    return out;
}

std::string text(const ColorSequence& sequence) {
    std::string out;
    for (const auto& [time, color, envelope] : sequence.keypoints)
        out += list({time, color.r, color.g, color.b, envelope});
    return out;
}

std::string text(NumberRange range) {
    return list({range.min, range.max});
}

std::string text(Rect rect) {
    return wrap("min", text(rect.min)) + wrap("max", text(rect.max));
}

std::string text(const PhysicalProperties& physics) {
    const auto& custom = physics.custom;
    if (!custom) return child("CustomPhysics", false);
    return child("CustomPhysics", true) + child("Density", custom->density) +
           child("Friction", custom->friction) + child("Elasticity", custom->elasticity) +
           child("FrictionWeight", custom->friction_weight) +
           child("ElasticityWeight", custom->elasticity_weight);
}

std::string text(const SharedString& shared) {
    return escape(base::utf8::lossy(base::as_text(shared.hash)));
}

std::string text(const UniqueId& id) {
    return base::to_hex(id.bytes);
}

std::string text(const Font& font) {
    return child("Family", font.family) + child("Weight", font.weight) +
           wrap("Style", font.style == 0 ? "Normal" : "Italic") + child("CachedFaceId", font.cached_face_id);
}

std::string text(SecurityCapabilities capabilities) {
    return text(capabilities.bits);
}

}  // namespace

std::string referent_text(std::optional<Id> id, Positions positions) {
    if (!id || *id >= positions.size() || positions[*id] == dom::kNoId) return std::string(kNullReferent);
    return fmt::format("DOD{:08X}", positions[*id]);
}

std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string_view tag_of(Kind kind) {
    return kTags[std::to_underlying(kind)];
}

std::string write_value(const Variant& value, Positions positions) {
    return value.visit(base::Overloaded{
        [&](const Ref& ref) { return referent_text(ref.id, positions); },
        [](const auto& payload) { return text(payload); },
    });
}

}  // namespace dod::xml
