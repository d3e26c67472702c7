#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "render/text/distance_field.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace render::text {

/// The shape of one character with its curves flattened, measured from the pen on the baseline.
struct Outline {
    std::vector<Edge> edges;
    float advance = 0;

    /// The least and the greatest coordinates; zero for a blank.
    std::pair<Point, Point> bounds() const;
};

/// Reads outlines from a font file. The only code that knows FreeType.
class OutlineReader {
public:
    /// Opens a scalable font, scaled so that its ascent and descent together are `line_height`.
    static base::Result<OutlineReader> open(const std::filesystem::path& file, float line_height);

    /// From the top of a line to its baseline.
    float ascent() const;

    /// The outline of a character; none when the font has no glyph for it.
    std::optional<Outline> outline(char32_t character);

private:
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
    };

    OutlineReader() = default;

    std::unique_ptr<FT_LibraryRec_, Release> library_;
    /// Owned by the library.
    FT_FaceRec_* face_ = nullptr;
    float scale_ = 1;
};

}  // namespace render::text
