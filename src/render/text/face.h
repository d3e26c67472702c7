#pragma once

#include <cstddef>
#include <cstdint>

namespace render::text {

/// The faces of the UI font.
enum class Face : std::uint8_t { Regular, Bold, Light, Italic };

/// The number of faces.
inline constexpr std::size_t kFaceCount = 4;

}  // namespace render::text
