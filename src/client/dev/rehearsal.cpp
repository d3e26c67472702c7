/*
 * Plays one session from start to end in a fixed order: flags and runtime, core scripts, the
 * player and character, the place's own scripts, the asked-for inputs, and last the layout that
 * the caller gets. The steps share one Core, and those that stir the scripts run frames
 * afterwards, so that the scripts have answered before the next step looks. Only core scripts that
 * fail to start end the session; other problems are printed and play goes on. The scripts work on
 * the caller's own tree, so the caller reads their changes there.
 */
#include "client/dev/rehearsal.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "base/number_text.h"
#include "base/print.h"
#include "client/coregui/placecontent.h"
#include "client/coregui/player_scripts.h"
#include "client/coregui/players.h"
#include "client/coregui/resized.h"
#include "client/coregui/start.h"
#include "client/coregui/tree.h"
#include "client/dev/ui_list.h"
#include "client/dev/unattended.h"
#include "client/web/flag_host.h"
#include "render/gui/layout.h"
#include "script/character/chat.h"
#include "script/character/humanoid.h"
#include "script/character/rig.h"
#include "script/input/input.h"
#include "world/humanoid_state.h"
#include "world/property.h"

namespace client::rehearsal {
namespace {

using render::gui::Pair;
using render::gui::Rect;
using script::runtime::Runtime;
using unattended::run_frames;
using world::math::Vec3;

// The same name joins the game and speaks the "--say" text, so the words come from a player who is
// there.
constexpr std::string_view kTester = "Tester";
constexpr std::size_t kMostErrorsShown = 5;

// Makes the runtime before any script starts, so that scripts find flags, tree and screen size in
// place from their first line. A site that does not answer costs only a message, and the run goes
// on with the flags as they were.
std::shared_ptr<Runtime> runtime_on(const script::runtime::SharedDom& tree, std::string_view site_base) {
    const auto flags = std::make_shared<flags::Flags>();
    if (const auto learned = flaghost::learn_from_the_site(*flags, site_base)) {
        base::print(fmt::format("flags: {} from the site", *learned));
    } else {
        base::print_error("flags: keeping the shipped ones, " + learned.error());
    }
    const auto runtime = Runtime::from_shared(tree);
    runtime->set_host(std::make_shared<flaghost::FlagHost>(flags));
    runtime->set_screen(kScreen[0], kScreen[1]);
    return runtime;
}

/// Answers the tester's character.
std::optional<dod::Id> join(Core& core, const Setting& setting) {
    coregui::place_identity(core.dom(), /*place_id=*/0, /*creator_id=*/0, /*creator_type=*/0, "screenshot");
    coregui::join_player(core.context(), kTester, 1);
    warn_of(coregui::start_player_scripts(core.vm, setting.content), "player script ");

    // The character starts 3 above the spawn: a spawn at {10, 5, 0} puts it at {10, 8, 0}. Without
    // a spawn it starts at {0, 8, 0}.
    const Vec3 position = setting.spawn ? *setting.spawn + Vec3{0, 3, 0} : Vec3{0, 8, 0};
    const auto character =
        coregui::place_character(*core.runtime, core.characters, world::property::to_vector3(position), 0);
    // A character that could not be placed is no failure: the GUI is still played and laid out,
    // and only the steps that need a character are left out.
    if (character) warn_of(coregui::start_character_scripts(core.vm, *character), "character script ");
    return character;
}

// The GUIs are copied before the local scripts run, so that these can find them. The place is
// declared loaded only once the scripts have started, and the 600 frames then give them ten
// seconds to build what they show.
void start_the_place(const Core& core) {
    const std::size_t copied = placecontent::fill_the_player_gui(*core.runtime);
    const placecontent::LocalRun run = placecontent::run_local_scripts(core.vm);
    warn_of(run.problems, "  local script ");
    base::print(fmt::format("place: {} guis copied, {} local scripts ran, {} would not", copied, run.started,
                            run.problems.size()));
    unattended::finish_loading(core);
    run_frames(core, 600);
}

// A new cache for each call means that the layout is worked out from the tree as it is now, with
// nothing kept from an earlier one.
std::vector<Rect> lay_out(const Core& core) {
    return render::gui::ScreenCache().rects(core.dom(), kScreen);
}

void say(const Core& core, std::string_view text) {
    const bool heard = script::character::someone_said(core.context(), kTester, text);
    base::print(fmt::format("--say reached a player: {}", heard));
    // A chat log grows by one size after another, each set in answer to the one before.
    coregui::KnownSizes known;
    // Eight rounds of 40 frames make 320 frames, a little over five seconds. The known sizes
    // outlive the rounds, so that each round is measured against the one before.
    for (int round = 0; round < 8; ++round) {
        coregui::note_what_resized(*core.runtime, kScreen, known);
        run_frames(core, 40);
    }
}

void press(const Core& core, std::string_view key) {
    using script::input::State;
    // Both events are fired before any frame runs, so the key goes down and up at one moment of
    // script time. The 240 frames after them leave four seconds for the answer.
    for (const State state : {State::Begin, State::End}) {
        script::input::fire(core.context(), script::input::Event::key(state, key));
    }
    run_frames(core, 240);
}

void click(const Core& core, Pair point) {
    // Laid out at this moment, so that the click meets what the earlier inputs have opened or
    // moved. The list has to live as long as the hit, which points into it.
    const std::vector<Rect> rects = lay_out(core);
    if (const Rect* hit = render::gui::hit_active(rects, point)) {
        const dod::dom::Instance& object = core.dom().get(*hit->instance);
        base::print(
            fmt::format("--click hit {} ({})", core.dom().name(*hit->instance), object.class_name.text()));
        script::input::click(core.context(), *hit->instance, {point[0], point[1]});
    } else {
        base::print(fmt::format("--click hit nothing at {},{}", point[0], point[1]));
    }
    run_frames(core, 600);
}

std::optional<Pair> point_to_click(const Launch& launch) {
    const auto option = std::ranges::find(launch.arguments, "--click");
    // Checked before the two values are read. "--click 640 360" at the end leaves exactly 3
    // arguments and passes; "--click 640" leaves 2, and a missing option leaves 0, so both give
    // none.
    if (launch.arguments.end() - option < 3) return std::nullopt;
    const auto x = base::parse_float(option[1]), y = base::parse_float(option[2]);
    if (!x || !y) return std::nullopt;
    return Pair{*x, *y};
}

void play_the_inputs(const Core& core, const Launch& launch) {
    if (const auto text = launch.after("--say")) say(core, *text);
    if (const auto key = launch.after("--press")) press(core, *key);
    if (const auto point = point_to_click(launch)) click(core, *point);
}

void print_errors(const Core& core) {
    // The cap keeps a script that fails on every frame from flooding the output.
    for (const std::string& error : core.runtime->scheduler().errors() | std::views::take(kMostErrorsShown)) {
        base::print_error("corescript: " + error);
    }
}

/// Lets the character idle for a second, so that it is drawn in a pose of its own.
void stand_at_ease(const Core& core, dod::Id character, bool listing) {
    const dod::Id humanoid = TRY_OR(, core.runtime->local_humanoid());
    script::character::moving(core.context(), std::to_underlying(world::humanoid::State::Running), 0);
    // Thirty rounds of 1/30 make one second of animation. Each round runs a single script frame of
    // 1/60, so the scripts themselves move on by only half a second.
    for (int round = 0; round < 30; ++round) unattended::animate(core, character, humanoid, 1.0f / 30);
    const std::size_t joints = script::rig::pose(core.dom());
    if (listing) ui_list::print_animations(core.dom(), humanoid, joints);
}

}  // namespace

std::optional<Gui> play(const Launch& launch, const Setting& setting) {
    const auto runtime = runtime_on(setting.tree, launch.site_base());
    auto started = coregui::start_with(runtime, setting.content, launch.wanted_coregui(), launch.arguments);
    if (!started) {
        base::print_error("corescripts: " + started.error().text);
        return std::nullopt;
    }
    warn_of(started->problems, "corescript: ");
    // Only the vm is moved out of the result, so its counts can still be printed further down.
    Core core(runtime, std::move(started->vm), launch.folder, Core::Clock::now());
    const bool listing = launch.has("--ui-list");

    const std::optional<dod::Id> character = join(core, setting);
    if (character && listing) ui_list::print_character(core.dom(), *character);
    start_the_place(core);
    play_the_inputs(core, launch);

    // The atlas is filled from the rectangles, so they have to be laid out first, and the two are
    // handed on together.
    Gui gui{.rects = lay_out(core), .atlas = {}};
    const std::size_t images = gui.atlas.take_from(setting.resolver, gui.rects);
    base::print(fmt::format("corescripts: {} registered, {} modules, {} gui elements, {} images",
                            started->registered, started->modules, gui.rects.size(), images));
    if (listing) ui_list::print_gui(core.dom(), gui.rects, kScreen);
    print_errors(core);

    // Comes after the layout, so the idle second changes the tree but not the rectangles that are
    // returned.
    if (character) stand_at_ease(core, *character, listing);
    return gui;
}

}  // namespace client::rehearsal
