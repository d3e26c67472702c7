// The shipped core GUI at the sizes of phones held either way and of computer screens.
#include <fmt/format.h>

#include "client/coregui/game.h"
#include "client/coregui/pass.h"
#include "client/coregui/player_scripts.h"
#include "client/coregui/players.h"
#include "client/coregui/tree.h"
#include "render/text/bake.h"
#include "script/character/chat.h"
#include "script/core/loaded.h"
#include "script/input/gestures.h"
#include "script/input/gui_query.h"
#include "script/input/guiservice.h"
#include "script/input/input.h"

namespace client::coregui {
namespace {

using corescripts::Set;
using render::gui::Edges;
using render::gui::Rect;
using script::input::Event;
using script::input::State;
using testing::IsEmpty;

// The phone sizes and the screen sizes fall on either side of the 1280 units at which the test
// below expects a folder's path to be shown whole.
constexpr render::gui::Pair kWindows[] = {{390, 844}, {844, 390}, {1280, 720}, {1920, 1080}};

/// What a drawn object shows as, with the screen that holds it.
struct Piece {
    std::string name;
    std::string screen;
    Edges edges;
};

// Starts at the object itself and climbs by parent, so a ScreenGui answers its own name and an
// object in no screen gives an empty string.
std::string screen_of(const dod::dom::Dom& dom, dod::Id id) {
    for (std::optional<dod::Id> at = id; at; at = dom.get(*at).parent) {
        if (dom.get(*at).class_name == "ScreenGui"_name) return dom.name(*at);
    }
    return {};
}

std::string describe(const Piece& piece) {
    const Edges& e = piece.edges;
    return fmt::format("{} of {} at {},{} to {},{}", piece.name, piece.screen, e.left, e.top, e.right,
                       e.bottom);
}

/// Measures the scripts' texts with the shipped font while it lives, so that they wrap as in the window.
struct ShippedFont {
    ShippedFont() {
        auto baked = render::text::bake_all(support::bin_folder() / "content");
        if (!baked) throw std::runtime_error(baked.error());
        // The callback owns the font, so the font lives until another callback, or none, takes its
        // place.
        script::gui_query::use_font([font = std::make_shared<const render::text::Font>(*std::move(baked))](
                                        std::string_view text, float size) {
            const auto [width, height] = font->measure(text, size);
            return dod::types::Vector2{width, height};
        });
    }
    // The callback is shared by the whole process; left in place, it would change how later tests
    // measure text.
    ~ShippedFont() { script::gui_query::use_font(nullptr); }
};

/// A started core GUI with a player and eleven others in the game, in a window of one size.
struct Screen {
    // The window's size is set before the first settle, so the scripts never lay out for another.
    // At scale 1 a pixel is one GUI unit. The eleven are inserted after the player's scripts have
    // been started.
    Screen(Set set, render::gui::Pair size)
        : game(support::bin_folder(), set, {"--placeId", "5", "--userId", "7"}) {
        input.window = {static_cast<std::uint32_t>(size[0]), static_cast<std::uint32_t>(size[1]), 1};
        join_player(game.core.context(), "Ada", 7);
        EXPECT_THAT(start_player_scripts(game.core.vm, support::bin_folder() / "content"), IsEmpty());
        const dod::Id players = service(game.dom(), "Players"_name);
        for (const std::string_view name :
             {"Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ida", "Jo", "Kim", "Lu"})
            script::tree::insert_named(game.dom(), "Player"_name, name, players);
        settle();
    }

    // One pass is not enough. The first tells the scripts of the window, sixty frames let them
    // respond and let movements run on, and the second lists what is then on the screen. The
    // checks below read the rects of that second pass.
    void settle() {
        pass.run(game.core, input, resolver, atlas, rects);
        game.run_frames(60);
        pass.run(game.core, input, resolver, atlas, rects);
    }

    // Fires the press and the release together, so no frame runs while the key is down.
    void press(std::string_view key) {
        for (const State state : {State::Begin, State::End})
            script::input::fire(game.core.context(), Event::key(state, key));
        settle();
    }

    // Replication is finished before the game is marked as loaded. The settle after it gives the
    // loading screen time to go, which the test below insists on.
    void loaded() {
        script::loaded::finish_replicating(game.core.context(), game.runtime());
        script::loaded::set_loaded(game.core.context(), game.runtime());
        settle();
    }

    /// Every object drawn on these screens, under these names; all of them when no name is given.
    std::vector<Piece> drawn(std::initializer_list<std::string_view> screens,
                             std::initializer_list<std::string_view> names = {}) const {
        std::vector<Piece> pieces;
        for (const Rect& rect : rects) {
            // Without an instance there is no parent to climb to, and so no screen to sort the
            // rect under.
            if (!rect.instance) continue;
            Piece piece{game.dom().name(*rect.instance), screen_of(game.dom(), *rect.instance), rect.edges()};
            if (std::ranges::find(screens, piece.screen) == screens.end()) continue;
            if (names.size() == 0 || std::ranges::find(names, piece.name) != names.end())
                pieces.push_back(std::move(piece));
        }
        return pieces;
    }

    /// Those pieces that leave the window.
    std::vector<std::string> outside(const std::vector<Piece>& pieces) const {
        const Edges window = Edges::of({.size = gui_size(input.window)});
        std::vector<std::string> found;
        for (const Piece& piece : pieces) {
            // within cuts a piece to the part that it shares with the window, so a piece that
            // comes back changed sticks out on some side.
            if (piece.edges.within(window) != piece.edges) found.push_back(describe(piece));
        }
        return found;
    }

    /// Each two pieces that lie over one another.
    static std::vector<std::string> overlaps(const std::vector<Piece>& pieces) {
        std::vector<std::string> found;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            // Starting after index takes each pair once and compares no piece with itself: three
            // pieces make three pairs.
            for (std::size_t other = index + 1; other < pieces.size(); ++other) {
                // An object counts as lying over what it holds, so the lists passed in should not
                // name both a frame and its contents.
                if (!pieces[index].edges.within(pieces[other].edges).empty())
                    found.push_back(describe(pieces[index]) + " and " + describe(pieces[other]));
            }
        }
        return found;
    }

    // The constructor's body starts the player's scripts in game and then settles, which uses
    // every member below it.
    fixture::Game game;
    Pass pass;
    PassInput input;
    render::content::Resolver resolver{std::nullopt, support::bin_folder() / "content"};
    std::optional<render::images::Atlas> atlas;
    std::vector<Rect> rects;
};

// Takes a fresh game through one session for each of two sets and four sizes: loading, play with
// everything out at once, a saved screenshot, the menu and a lost connection. After each stage the
// pieces must lie inside the window, and labels or controls shown side by side must not cover each
// other.
TEST(CoreLayout, NothingOverlapsOnPhonesEitherWayUpOrOnComputerScreens) {
    // Made before the first Screen, because texts are measured as soon as the scripts lay out, and
    // it stays in use until the last one is gone.
    const ShippedFont font;
    for (const Set set : {Set::Y2016, Set::Y2020}) {
        for (const render::gui::Pair size : kWindows) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", set.year(), size[0], size[1]));
            Screen screen(set, size);
            EXPECT_THAT(screen.outside(screen.drawn({"Loading"})), IsEmpty());
            // The exact count keeps the next check honest: with no labels drawn there would be
            // nothing to overlap.
            EXPECT_THAT(screen.drawn({"Loading"}, {"ImageLabel", "TextLabel"}), testing::SizeIs(3));
            EXPECT_THAT(screen.overlaps(screen.drawn({"Loading"}, {"ImageLabel", "TextLabel"})), IsEmpty());
            screen.loaded();
            ASSERT_TRUE(screen.drawn({"Loading"}).empty());

            for (const std::string_view message :
                 {"Hi",
                  "Is anyone at the lake? I have been waiting on the jetty for a while, and the sun is "
                  "setting over the water.",
                  "Yes", "On my way"})
                script::character::someone_said(screen.game.core.context(), "Bo", message);
            // The first finger brings out the touch controls; this one lands on no GUI.
            for (const State state : {State::Begin, State::End}) {
                // The point is halfway across and 45 percent down, which is 195, 379.8 in the 390
                // by 844 window.
                script::input::fire_touch(screen.game.core.context(),
                                          Event::touch(state, {size[0] / 2, size[1] * 0.45f}, {}), false);
            }
            // A wide window shows the list till the player hides it.
            if (screen.drawn({"ZiduvoGui"}, {"PlayerList"}).empty()) screen.press("Tab");
            screen.press("Slash");
            // This message is expected as a Toast among the HUD's pieces; the lost connection
            // further down is expected as a Notice with a card.
            script::guiservice::set_error_message(screen.game.core.context(), "Screenshot failed: no room");
            screen.settle();

            // The list, the chat, the touch controls and the toast are all wanted at the same
            // time, since that is when room is shortest.
            const auto hud = screen.drawn(
                {"ZiduvoGui", "Toast"},
                {"Menu", "Chat", "Players", "ChatLine", "PlayerList", "Thumbstick", "Jump", "Toast"});
            EXPECT_THAT(screen.outside(hud), IsEmpty());
            EXPECT_THAT(screen.overlaps(hud), IsEmpty());
            for (const std::string_view piece :
                 {"Menu", "Chat", "Players", "PlayerList", "Thumbstick", "Jump", "Toast"}) {
                // A piece that was not drawn could neither leave the window nor overlap, so the
                // two checks above would pass without it.
                EXPECT_EQ(std::ranges::count(hud, piece, &Piece::name), 1) << piece;
            }
            // The newest lines that fit; with the font, the long one may not.
            EXPECT_GE(std::ranges::count(hud, "ChatLine", &Piece::name), 3);

            // A picture's folder is the player's own, and may be long with no space to wrap at.
            const std::string folder = "/home/someone/with/a/rather/long/folder/of/their/own/Pictures/Tarnel";
            // The event carries the path of the picture's file, while the toast is to name its
            // folder, without "/shot.png".
            script::input::fire_on_text(screen.game.core.context(),
                                        *screen.game.dom().of_class("DataModel"_name).begin(),
                                        "ScreenshotReady"_name, folder + "/shot.png");
            screen.settle();
            EXPECT_THAT(screen.outside(screen.drawn({"Toast"})), IsEmpty());
            const std::string saved = screen.game.eval(
                "return game:GetService('CoreGui').Toast.Toast:FindFirstChildOfClass('TextLabel').Text");
            // The two wide windows have room for the whole path. At widths 390 and 844 its front
            // gives way to an ellipsis, so that the end, which tells the player where to look,
            // stays readable.
            if (size[0] >= 1280) {
                EXPECT_EQ(saved, "Screenshot saved in " + folder);
            } else {
                EXPECT_THAT(saved, testing::StartsWith("Screenshot saved in \u2026"));
                EXPECT_THAT(saved, testing::EndsWith("/Pictures/Tarnel"));
            }

            // The card is checked against the window alone, since it may well cover the HUD. The
            // same key is pressed again before the next stage.
            screen.press("Escape");
            EXPECT_THAT(screen.outside(screen.drawn({"Menu"}, {"Card"})), IsEmpty());
            EXPECT_EQ(screen.drawn({"Menu"}, {"Card"}).size(), 1u);
            screen.press("Escape");

            // This text is much longer than the earlier error, so the card has to hold it on the
            // narrowest window too.
            script::guiservice::set_error_message(
                screen.game.core.context(),
                "Lost the connection to the game server. It may have stopped, or the network may be down; "
                "try again in a minute.");
            screen.settle();
            EXPECT_THAT(screen.outside(screen.drawn({"Notice"}, {"Card"})), IsEmpty());
            EXPECT_EQ(screen.drawn({"Notice"}, {"Card"}).size(), 1u);
            // Checked last, so that it covers the errors of every stage at this size.
            EXPECT_THAT(screen.game.errors(), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace client::coregui
