#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "dod/types.h"

/// The binary place format: a header, then chunks. INST lists the instances of one class, PROP holds one
/// property of all of them as a column, PRNT links children to parents and SSTR holds shared content.
namespace dod::binary {

/// How a file begins.
inline constexpr std::string_view kMagic = "<ziduvo!\x89\xFF\r\n\x1A\n";

/// The magic, a version, two counts and eight reserved bytes.
inline constexpr std::size_t kHeaderSize = 32;

/// The name of the last chunk.
inline constexpr std::string_view kEndChunk("END\0", 4);

/// The bytes of the hash that precedes each entry of an SSTR chunk.
inline constexpr std::size_t kSharedHashSize = 16;

/// How the values of a column are stored. A file may hold any other byte as well.
enum class TypeCode : std::uint8_t {
    String = 1,
    Bool,
    Int32,
    Float32,
    Float64,
    UDim,
    UDim2,
    Ray,
    Faces,
    Axes,
    VazozIdoda,
    Color3,
    Vector2,
    Vector3,
    Vector2int16,
    CFrame,
    SkippedCFrame,  ///< Never written, and read as identity frames.
    Enum,
    Ref,
    Vector3int16,
    NumberSequence,
    ColorSequence,
    NumberRange,
    Rect,
    PhysicalProperties,
    Color3uint8,
    Int64,
    SharedString,
    ProtectedString,
    OptionalCFrame,
    UniqueId,
    Font,
    SecurityCapabilities,
};

/// The code under which a kind is written.
constexpr TypeCode type_code(types::Kind kind) {
    constexpr std::uint8_t kCodes[types::kKindCount] = {1,  1,  29, 2,  3,  27, 4,  5,  18, 11, 6,
                                                        7,  8,  9,  10, 12, 26, 13, 14, 15, 20, 16,
                                                        30, 19, 21, 22, 23, 24, 25, 28, 31, 32, 33};
    return TypeCode{kCodes[std::to_underlying(kind)]};
}

}  // namespace dod::binary
