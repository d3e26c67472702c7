/*
 * Draws lists of rectangles into an offscreen picture of 200 by 200 pixels and checks what comes
 * out. draw() fills the atlas, clears, runs the pass and reads the pixels back into pixels_. The
 * helpers at(), ink() and weight() look at that copy, so they speak of the latest draw. Measuring
 * goes by the red channel, which is why the parts to be found are red or light and their
 * surroundings are not.
 */
#include "render/gpu/gui_pass.h"

#include <gtest/gtest.h>

#include "platform/graphics_context.h"
#include "support/gui_images.h"
#include "support/ui_font.h"

namespace render::gpu {
namespace {

using gui::Align;
using gui::Edges;
using gui::Kind;
using gui::Rect;
using Pixel = support::GuiImages::Pixel;

constexpr Pixel kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr int kSide = 200;

/// Draws on black, and reads the pixels back.
class GuiPicture : public testing::Test {
protected:
    GuiPicture() {
        glBindRenderbuffer(GL_RENDERBUFFER, colour_.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kSide, kSide);
        // The framebuffer stays bound, so that the clearing, drawing and reading in draw() work on
        // it.
        glBindFramebuffer(GL_FRAMEBUFFER, target_.name());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_.name());
    }

    GuiPass::Cost draw(const std::vector<Rect>& rects, float scale = 1) {
        // Has to come before the pass, which takes its images from the atlas.
        atlas_.take_from(images.resolver, rects);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const GuiPass::Cost cost = pass_.draw(rects, support::ui_font(), &atlas_, {kSide, kSide, scale});
        glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        // Catches an error from whatever GL call came before, including those inside the pass.
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return cost;
    }

    // OpenGL gives the bottom row first, while y counts from the top: at(0, 0) reads row 199.
    Pixel at(int x, int y) const { return pixels_[(kSide - 1 - y) * kSide + x]; }

    /// The box around the pixels that have much red in them.
    Edges ink() const {
        // Starts inside out, so the first red pixel sets all four sides. With no such pixel it
        // stays that way and its width is negative. The right and bottom sides lie one past the
        // last pixel.
        Edges box{kSide, kSide, 0, 0};
        for (float y = 0; y < kSide; ++y) {
            for (float x = 0; x < kSide; ++x) {
                if (at(static_cast<int>(x), static_cast<int>(y))[0] < 100) continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
        return box;
    }

    /// All the red there is.
    int weight() const {
        // At most 40,000 times 255, which an int holds with ease.
        return std::accumulate(pixels_.begin(), pixels_.end(), 0,
                               [](int sum, Pixel pixel) { return sum + pixel[0]; });
    }

    static Rect label(std::string text, float size) {
        return {.text = std::move(text),
                .size = {100, 100},
                .text_colour = {},
                .text_size = size,
                .kind = Kind::Text};
    }

    support::GuiImages images;

private:
    std::shared_ptr<platform::GraphicsContext> context_ = platform::headless_context().value();
    // A member only so that the context is current before the members below create their GL
    // objects. They are also destroyed before context_ is.
    bool current_ = context_->make_current();
    Renderbuffer colour_;
    Framebuffer target_;
    GuiPass pass_ = GuiPass::make().value();
    images::Atlas atlas_;
    std::vector<Pixel> pixels_{kSide * kSide};
};

TEST_F(GuiPicture, BackgroundsBlendInOrderWithinTheirBorderAndClip) {
    // At scale 2 the first rectangle covers pixels 20 to 60, and its border adds 4 outside, so
    // green ends at 63. The blue is clipped to pixels 40 to 50, where a fifth of it over red gives
    // 204 and 51.
    draw({{.position = {10, 10},
           .size = {20, 20},
           .background = {1, 0, 0, 1},
           .border = 2,
           .border_colour = {0, 1, 0, 1}},
          {.size = {99, 99}, .background = {0, 0, 1, 0.2f}, .clip = {20, 20, 25, 25}}},
         2);
    EXPECT_EQ(ink(), (Edges{20, 20, 60, 60}));
    EXPECT_EQ(at(16, 16), kGreen);
    EXPECT_EQ(at(63, 40), kGreen);
    EXPECT_EQ(at(64, 40), kBlack);
    EXPECT_EQ(at(49, 49), (Pixel{204, 0, 51, 255}));
    EXPECT_EQ(at(50, 49), kRed);
}

TEST_F(GuiPicture, ImagesAreTintedCutAndMirroredWithoutBleeding) {
    Rect rect{.size = {100, 100}, .kind = Kind::Image};
    // The upper row is red on the left and green on the right, and the lower row is blue.
    rect.image = images.add(1, 4, 2, [](int x, int y) { return y == 1 ? kBlue : x < 2 ? kRed : kGreen; });
    draw({rect});
    EXPECT_EQ(std::tuple(at(0, 0), at(99, 0), at(99, 99)), std::tuple(kRed, kGreen, kBlue));

    // Left is greater than right, which mirrors the image, and ending at 1 leaves out the blue
    // row.
    rect.image_rect = Edges{4, 0, 0, 1};
    rect.clip.left = 10;
    draw({rect});
    // The clip hides the first ten columns without shifting the image: green still turns to red at
    // the middle.
    EXPECT_EQ(std::tuple(at(9, 99), at(10, 99), at(65, 99)), std::tuple(kBlack, kGreen, kRed));

    // Half of the mirrored cut is its green part alone, now stretched over the whole width. The
    // tint of 0.4 makes 102 of 255.
    rect.image_square = {0, 0, 0.5f, 1};
    rect.image_tint = {1, 0.4f, 1, 1};
    draw({rect});
    EXPECT_EQ(at(99, 99), (Pixel{0, 102, 0, 255}));
}

TEST_F(GuiPicture, ANineSliceKeepsItsRim) {
    // The rim is 3 texels wide on each side, around a red centre of 2 by 2.
    Rect rect{.size = {90, 50}, .kind = Kind::Image, .slice_centre = Edges{3, 3, 5, 5}};
    rect.image = images.add(
        1, 8, 8, [](int x, int y) { return std::min(x, y) >= 3 && std::max(x, y) < 5 ? kRed : kBlue; });
    draw({rect}, 2);
    // At scale 2 the rectangle is 180 by 100 pixels and the rim 6, which leaves red from 6 to 174
    // and from 6 to 94.
    EXPECT_EQ(ink(), (Edges{6, 6, 174, 94}));
    EXPECT_EQ(std::tuple(at(6, 50), at(5, 50), at(179, 99)), std::tuple(kRed, kBlue, kBlue));

    // Two rims of 3 do not fit in a width of 4, so the centre vanishes and the rims share what
    // there is, without spilling over.
    rect.size = {4, 50};
    draw({rect});
    EXPECT_EQ(std::tuple(weight(), at(3, 25), at(4, 25)), std::tuple(0, kBlue, kBlack));
}

TEST_F(GuiPicture, TextIsAlignedInItsBox) {
    Rect rect = label("HOH", 20);
    draw({rect});
    EXPECT_LT(std::max(ink().left, ink().top), 6);

    rect.horizontal = rect.vertical = Align::Centre;
    draw({rect}, 2);
    // The box is 200 pixels wide at this scale, so for centred ink the two margins match when left
    // and right add up to 200.
    EXPECT_NEAR(ink().left + ink().right, 200, 2);
    EXPECT_NEAR(ink().top + ink().bottom, 200, 3);
    EXPECT_NEAR(ink().width(), 2 * support::ui_font()->measure("HOH", 20).width, 7);

    rect.horizontal = rect.vertical = Align::End;
    draw({rect});
    EXPECT_NEAR(std::min(ink().right, ink().bottom), 97, 3);
}

TEST_F(GuiPicture, TextWrapsToTheLinesThatFitOrScalesToFill) {
    Rect rect = label("HH HH HH HH", 40);
    rect.wrapped = true;
    draw({rect});
    EXPECT_NEAR(ink().bottom, 72, 1) << "two lines fit";
    // Wrapping must leave a single HH on each line.
    EXPECT_LT(ink().right, 55);

    rect.scaled = true;
    draw({rect});
    EXPECT_NEAR(ink().right, 92, 8);
    // The cap wins over filling the box: at size 10 the text is one line, no lower than 10 pixels.
    rect.max_text_size = 10;
    draw({rect});
    EXPECT_LE(ink().bottom, 10);
}

TEST_F(GuiPicture, StrokesEndOnWholePixelsAtBothScales) {
    for (const float scale : {1.0f, 2.0f}) {
        for (const float size : {14.0f, 19.0f, 24.0f}) {
            Rect rect = label("E", size);
            // Off the pixel grid at both scales, so the text itself has to be moved onto it.
            rect.position = {3.3f, 3.3f};
            draw({rect}, scale);
            const Edges box = ink();
            // Three pixels in from the right end of the E, where its top and bottom arms can be
            // met but not its stem.
            const int x = static_cast<int>(box.right) - 3, top = static_cast<int>(box.top),
                      bottom = static_cast<int>(box.bottom);
            // The outermost rows of the arms must be nearly full and the rows beyond them nearly
            // black. A stroke that ended between pixels would leave grey in one of them.
            EXPECT_GT(std::min(at(x, top)[0], at(x, bottom - 1)[0]), 220) << size << " at " << scale;
            EXPECT_LT(std::max(at(x, top - 1)[0], at(x, bottom)[0]), 30) << size << " at " << scale;
        }
    }
}

TEST_F(GuiPicture, FacesDifferAndAMissingGlyphIsAHollowBox) {
    const auto weigh = [&](text::Face face) {
        Rect rect = label("I", 60);
        rect.face = face;
        draw({rect});
        return weight();
    };
    // The sum of red stands for the thickness of the strokes, and each face must be at least a
    // fifth heavier than the one before.
    EXPECT_LT(weigh(text::Face::Light) * 1.2, weigh(text::Face::Regular));
    EXPECT_LT(weigh(text::Face::Regular) * 1.2, weigh(text::Face::Bold));
    const float upright = ink().width();
    weigh(text::Face::Italic);
    EXPECT_GT(ink().width(), upright);

    draw({label("語", 60)});
    const Edges box = ink();
    EXPECT_GT(box.height(), 30);
    // The middle of the box is empty, so the glyph is an outline and not a filled block.
    EXPECT_EQ(at(static_cast<int>(box.left + box.right) / 2, static_cast<int>(box.top + box.bottom) / 2),
              kBlack);
}

TEST_F(GuiPicture, OnlyWhatIsNewIsUploaded) {
    std::vector<Rect> rects{label("a", 9),
                            {.image = "1", .size = {9, 9}, .kind = Kind::Image},
                            {.image = "2", .size = {9, 9}, .kind = Kind::Image}};
    images.add(1, 64, 64, [](int, int) { return kRed; });
    // A glyph and images go out together in one call. The second image is added only further down.
    EXPECT_EQ(draw(rects).draw_calls, 1U);
    EXPECT_EQ(draw(rects).uploaded_bytes, 0U);
    images.add(2, 2, 2, [](int, int) { return kGreen; });
    // The new image is 2 by 2 pixels of four bytes, hence 16. All three quads are sent again with
    // it.
    EXPECT_EQ(draw(rects).uploaded_bytes, 16 + 3 * sizeof(gui::Quad));
    // The second image lies over the first, as it comes later in the list.
    EXPECT_EQ(at(4, 4), kGreen);
}

TEST_F(GuiPicture, NumbersThatAreNotFiniteAreHarmless) {
    Rect sound = label("a b", 9);
    sound.image = images.add(1, 2, 2, [](int, int) { return kRed; });
    sound.wrapped = true;
    // Both must hold a value, because the loop below takes pointers into them.
    sound.image_rect = sound.slice_centre = Edges{0, 0, 1, 1};
    std::vector<Rect> rects;
    // 3e38 is finite, but doubling it overflows a float.
    for (const float bad : {NAN, INFINITY, -INFINITY, 3e38f}) {
        for (const Kind kind : {Kind::Text, Kind::Image}) {
            Rect rect = sound;
            rect.kind = kind;
            for (float* field : {&rect.position[0], &rect.size[1], &rect.text_size, &rect.min_text_size,
                                 &rect.border, &rect.clip.top, &rect.background.a, &rect.image_rect->right,
                                 &rect.slice_centre->left, &rect.slice_scale}) {
                // Spoils one field at a time and puts the good value back after the copy, so a
                // failure cannot hide behind another bad field.
                const float good = std::exchange(*field, bad);
                // Text is scaled only in the case that spoils the smallest text size.
                rect.scaled = field == &rect.min_text_size;
                rects.push_back(rect);
                *field = good;
            }
        }
    }
    // Comes last and covers the corner, so it shows that the rectangles before it did not stop the
    // drawing.
    rects.push_back({.size = {5, 5}, .background = {0, 1, 0, 1}});
    // With a scale that is not a number the picture does not matter, only that the pass returns
    // and leaves no GL error.
    draw(rects, NAN);
    draw(rects);
    EXPECT_EQ(at(2, 2), kGreen);
}

}  // namespace
}  // namespace render::gpu
