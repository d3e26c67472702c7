// The menu's screenshot, taken as a player takes it in the local game.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "e2e/program.h"
#include "local/playground.h"
#include "render/images/png.h"
#include "support/display.h"

namespace e2e {
namespace {

using Colour = std::array<std::uint8_t, 3>;
using support::Area;

/// The ink of the client's own text, which the place has nowhere.
constexpr Colour kClientsInk{242, 245, 250};
/// The menu's first button.
constexpr Colour kAccent{72, 214, 186};
/// The title of the place's signpost.
constexpr Colour kSignpostTitle{255, 214, 120};

struct Point {
    int x, y;
};

/// Where the client's GUI lies in a window of that size. The menu's card is 310 high, and as wide as the
/// window but 16 on either side, at most 380, in the middle of the window; its rows of buttons are 48 high
/// and 10 apart, the first 68 below its top, 20 in from either side. The hint is one line of text, with 10
/// above and below it, whose lower side lies 24 above the window's; where the touch controls are out, it lies
/// between them, as these windows have room for it.
struct Window {
    int width, height;

    int card_width() const { return std::min(380, width - 32); }
    int card_left() const { return (width - card_width()) / 2; }
    int card_top() const { return height / 2 - 155; }

    /// Inside the first row.
    Area resume() const { return {card_left() + 30, card_top() + 72, card_width() - 60, 40}; }

    /// The middle of the third row's left half.
    Point screenshot() const { return {card_left() + 20 + (card_width() - 50) / 4, card_top() + 208}; }

    /// The middle of the top bar's first button.
    static constexpr Point kMenuButton{30, 23};

    /// The arrow on the jump button, one of the touch controls that a finger brings out. The button's middle
    /// lies 84 in from the window's right side and 92 up from its lower side.
    Area jump() const { return {width - 104, height - 112, 40, 40}; }

    /// Holds the hint, and the place's GUI or world around it.
    Area hint() const { return {width / 2 - 150, height - 70, 300, 46}; }

    /// The hint's area in a picture of 1920 by 1080, whose GUI scale is the one at which the window's GUI
    /// just fits, and whose GUI lies at its middle and bottom as it does in the window.
    Area hint_in_the_picture() const {
        const double scale = std::min(1920.0 / width, 1080.0 / height);
        const auto scaled = [&](int length) { return static_cast<int>(length * scale); };
        return {960 - scaled(150), 1080 - scaled(70), scaled(300), scaled(46)};
    }
};

enum class Hand { KeysAndMouse, Finger };

/// How many of the picture's pixels in the area have just that colour.
int pixels_of(const render::images::Picture& picture, Colour colour, Area area) {
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const auto* pixel = &picture.rgba.at((static_cast<std::size_t>(y) * picture.width + x) * 4);
            count += std::equal(colour.begin(), colour.end(), pixel);
        }
    }
    return count;
}

/// A player who joins the local game in a window of that size, and takes a screenshot from the menu as soon
/// as the hint says how.
class Photographer {
public:
    Photographer(local::Playground& game, Window window, Hand hand)
        : window_(window),
          hand_(hand),
          client_({.arguments = game.join_arguments(),
                   .display = true,
                   .preload = hand == Hand::Finger ? Words{TARNEL_TOUCH_SCREEN} : Words{}}) {}

    /// Answers the picture, once it is saved.
    render::images::Picture take_a_screenshot() {
        EXPECT_TRUE(client_.prints("\nadapter: ")) << "the window is open";
        // There is no window manager to hand it the focus.
        act(
            fmt::format("search --sync --onlyvisible --name Tarnel windowsize {} {} windowmove 0 0 "
                        "windowfocus --sync",
                        window_.width, window_.height));
        EXPECT_TRUE(shows(kSignpostTitle, {0, 0, window_.width, window_.height}, 50)) << "the place is there";

        act(hand_ == Hand::Finger ? press(Window::kMenuButton) : "key Escape");
        EXPECT_TRUE(shows(kAccent, window_.resume(), 4000)) << "the menu is open";
        act(press(window_.screenshot()));
        EXPECT_TRUE(shows(kClientsInk, window_.hint(), 50)) << "the hint is in the window";
        act(press({window_.width * 3 / 4, window_.height / 3}));

        const base::Path folder = client_.home / "Pictures/Tarnel";
        std::optional<render::images::Picture> picture;
        EXPECT_TRUE(client_.until([&] {
            const auto files = base::list_folder(folder);
            if (files.size() != 1) return false;
            auto decoded = render::images::decode_png(base::read_file(files[0]).value_or(base::Bytes{}));
            if (decoded) picture = *std::move(decoded);
            return decoded.has_value();
        }));
        if (hand_ == Hand::Finger) EXPECT_TRUE(shows(kClientsInk, window_.jump(), 30)) << "a finger took it";
        return picture.value_or(render::images::Picture{});
    }

private:
    /// A click, or with the touch screen a tap.
    std::string press(Point point) const { return fmt::format("mousemove {} {} click 1", point.x, point.y); }

    void act(const std::string& commands) const { EXPECT_TRUE(display_.xdotool(commands)) << commands; }

    testing::AssertionResult shows(Colour colour, Area area, int least_pixels) {
        return client_.until([&] { return display_.pixels_of(colour, area) >= least_pixels; });
    }

    const Window window_;
    const Hand hand_;
    const support::VirtualDisplay display_;
    Program client_;
};

TEST(Screenshot, ShowsTheGameWithoutTheHintThatSaysHowToTakeIt) {
    const struct {
        Window window;
        Hand hand;
    } cases[] = {
        {{844, 390}, Hand::KeysAndMouse},
        {{390, 700}, Hand::KeysAndMouse},
        {{844, 390}, Hand::Finger},
    };
    for (const auto& [window, hand] : cases) {
        SCOPED_TRACE(
            fmt::format("{}x{}{}", window.width, window.height, hand == Hand::Finger ? " by touch" : ""));
        local::Playground game;
        Photographer player(game, window, hand);
        const render::images::Picture picture = player.take_a_screenshot();
        ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(1920u, 1080u));
        EXPECT_EQ(pixels_of(picture, kClientsInk, window.hint_in_the_picture()), 0);
        EXPECT_GT(pixels_of(picture, kSignpostTitle, {0, 0, 1920, 1080}), 100) << "the place's own GUI";
    }
}

}  // namespace
}  // namespace e2e
