#include "render/text/outlines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace render::text {
namespace {

constexpr int kEdgesPerCurve = 6;

/// Follows FreeType's drawing commands and keeps the edges.
struct Pen {
    float scale;
    Point at;
    std::vector<Edge> edges;

    Point scaled(const FT_Vector* point) const {
        return {static_cast<float>(point->x) * scale, static_cast<float>(point->y) * -scale};
    }

    void line_to(Point end) { edges.push_back({std::exchange(at, end), end}); }

    /// A Bézier curve of any degree from the pen's position.
    template <class... Controls>
    void curve_to(Controls... controls) {
        const std::array hull{at, scaled(controls)...};
        for (int step = 1; step <= kEdgesPerCurve; ++step) {
            const float t = static_cast<float>(step) / kEdgesPerCurve;
            auto points = hull;
            for (std::size_t count = points.size() - 1; count > 0; --count) {
                for (std::size_t i = 0; i < count; ++i) {
                    points[i] = {std::lerp(points[i].x, points[i + 1].x, t),
                                 std::lerp(points[i].y, points[i + 1].y, t)};
                }
            }
            line_to(points.front());
        }
    }
};

Pen& pen_of(void* user) {
    return *static_cast<Pen*>(user);
}

int move_to(const FT_Vector* end, void* user) {
    pen_of(user).at = pen_of(user).scaled(end);
    return 0;
}

int line_to(const FT_Vector* end, void* user) {
    pen_of(user).line_to(pen_of(user).scaled(end));
    return 0;
}

int conic_to(const FT_Vector* control, const FT_Vector* end, void* user) {
    pen_of(user).curve_to(control, end);
    return 0;
}

int cubic_to(const FT_Vector* first, const FT_Vector* second, const FT_Vector* end, void* user) {
    pen_of(user).curve_to(first, second, end);
    return 0;
}

constexpr FT_Outline_Funcs kPenCommands{move_to, line_to, conic_to, cubic_to, 0, 0};

}  // namespace

std::pair<Point, Point> Outline::bounds() const {
    Point low = edges.empty() ? Point{} : edges.front().to;
    Point high = low;
    for (const Edge& edge : edges) {
        low = {std::min(low.x, edge.to.x), std::min(low.y, edge.to.y)};
        high = {std::max(high.x, edge.to.x), std::max(high.y, edge.to.y)};
    }
    return {low, high};
}

void OutlineReader::Release::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

base::Result<OutlineReader> OutlineReader::open(const std::filesystem::path& file, float line_height) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return base::fail("the font library would not start");

    OutlineReader reader;
    reader.library_.reset(library);
    FT_Face& face = reader.face_;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face) ||
        face->ascender <= face->descender) {
        return base::fail(file.string() + " is not a scalable font");
    }
    reader.scale_ = line_height / static_cast<float>(face->ascender - face->descender);
    return reader;
}

float OutlineReader::ascent() const {
    return static_cast<float>(face_->ascender) * scale_;
}

std::optional<Outline> OutlineReader::outline(char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;

    Pen pen{scale_, {}, {}};
    if (FT_Outline_Decompose(&face_->glyph->outline, &kPenCommands, &pen) != 0) return std::nullopt;
    return Outline{std::move(pen.edges), static_cast<float>(face_->glyph->metrics.horiAdvance) * scale_};
}

}  // namespace render::text
