/*
 * Routes each key event through a fixed order of takers. Keys that come while a chat key awaits
 * its scripts are only stored; otherwise a focused text box may swallow the event, and what is
 * left goes to scripts, the steering flags and the client's own shortcuts. `held_` ties these
 * paths together: it remembers which presses got past the text box, so that their releases do too.
 * The owner must collect the stored keys with `take_the_waiting_keys` and feed them back through
 * `key`, or input stays held up.
 */
#include "client/input/keyboard.h"

#include <optional>
#include <utility>

#include "base/utf8.h"
#include "client/input/key_names.h"
#include "script/input/guiservice.h"
#include "script/input/input.h"
#include "script/input/textbox.h"

namespace client {
namespace {

namespace textbox = script::textbox;
using camera::Steering;
using platform::KeyCode;
using platform::event::Key;
using enum platform::KeyCode;

constexpr std::pair<KeyCode, bool Steering::*> kSteeringKeys[] = {
    {KeyW, &Steering::forward},      {ArrowUp, &Steering::forward},  {KeyS, &Steering::back},
    {ArrowDown, &Steering::back},    {KeyA, &Steering::left},        {ArrowLeft, &Steering::left},
    {KeyD, &Steering::right},        {ArrowRight, &Steering::right}, {KeyE, &Steering::up},
    {Space, &Steering::up},          {KeyQ, &Steering::down},        {ControlLeft, &Steering::down},
    {ControlRight, &Steering::down}, {ShiftLeft, &Steering::fast},   {ShiftRight, &Steering::fast},
};

constexpr std::pair<KeyCode, textbox::Edit::Kind> kEditingKeys[] = {
    {Backspace, textbox::Edit::Kind::DeleteBack},
    {Delete, textbox::Edit::Kind::DeleteForward},
    {ArrowLeft, textbox::Edit::Kind::Left},
    {ArrowRight, textbox::Edit::Kind::Right},
    {Home, textbox::Edit::Kind::Home},
    {End, textbox::Edit::Kind::End},
};

// Needs F1 to F6 to be consecutive codes and the panels to be numbered from 0 in the same order:
// F3 gives panel 2.
std::optional<stats::Panel> panel_for_key(KeyCode code) {
    if (code < F1 || code > F6) return std::nullopt;
    return static_cast<stats::Panel>(std::to_underlying(code) - std::to_underlying(F1));
}

void type_into_the_box(const Core& core, dod::Id box, const Key& key, bool control_held) {
    if (key.code == Escape) {
        textbox::release_focus(core.context(), box, false);
        return;
    }
    if (key.code == Enter || key.code == NumpadEnter) {
        textbox::finished(core.context(), textbox::contents(core.dom(), box).text);
        return;
    }
    for (const auto& [code, kind] : kEditingKeys) {
        if (code != key.code) continue;
        textbox::edit(core.dom(), {.kind = kind, .whole_word = control_held});
        return;
    }
    // Control combinations that match no editing key stop here, so their text is not inserted.
    if (control_held) return;
    for (std::string_view rest = key.text; !rest.empty();) {
        const base::utf8::Character typed = base::utf8::first(rest);
        rest.remove_prefix(typed.size);
        // Drops the C0 and C1 control characters and DEL: a tab, 0x09, inserts nothing, while a
        // space, 0x20, goes in.
        const bool is_control = typed.code < 0x20 || (typed.code >= 0x7F && typed.code <= 0x9F);
        if (!is_control) textbox::edit(core.dom(), {textbox::Edit::Kind::Insert, typed.code});
    }
}

}  // namespace

Keyboard::Request Keyboard::key(Game& game, const Key& key, const voicechat::Sender& send) {
    if (waiting_) {
        waiting_->push_back(key);
        return Request::None;
    }
    // Noted before a text box can swallow the event, since `type_into_the_box` depends on it.
    if (key.code == ControlLeft || key.code == ControlRight) control_held_ = key.pressed;
    if (game.core && swallowed(*game.core, key)) return Request::None;

    // Reached only by events that were not swallowed. The code is the index, so it must stay below
    // 256.
    held_[std::to_underlying(key.code)] = key.pressed;
    if (game.core && !key.repeat) {
        const auto state = key.pressed ? script::input::State::Begin : script::input::State::End;
        script::input::fire(game.core->context(), script::input::Event::key(state, key_name(key.code)));
    }
    steer(key);
    if (key.code == KeyV) game.voice.microphone_key(key.pressed, key.repeat, send);
    if (!key.pressed) return Request::None;

    if (key.code == KeyF) game.cameras.free.frame(game.stage.scene.bounds());
    // `steer` has already seen this event, and `fast` stands for a held Shift.
    if (const auto panel = panel_for_key(key.code); panel && steering_.fast && !key.repeat)
        panels_.toggle(*panel);
    if (key.code == KeyR) return Request::ReloadThePlace;
    return key.code == F12 ? Request::SaveAPicture : Request::None;
}

bool Keyboard::swallowed(const Core& core, const Key& key) {
    if (const auto box = textbox::focused_box(core.dom())) {
        // A key that was down when the box took the focus must still come up.
        if (!key.pressed) return !held_[std::to_underlying(key.code)];
        type_into_the_box(core, *box, key, control_held_);
        return true;
    }
    const bool opens_the_chat =
        key.pressed && key.code == Slash && !control_held_ &&
        script::guiservice::press_special_key(core.context(), script::guiservice::kChatHotkey);
    // The chat key itself is not stored; from the next event on, `key` only appends.
    if (opens_the_chat) waiting_.emplace();
    return opens_the_chat;
}

std::vector<Key> Keyboard::take_the_waiting_keys() {
    // Empties `waiting_` before the caller replays the keys, as `key` would otherwise store them
    // again.
    return std::exchange(waiting_, std::nullopt).value_or(std::vector<Key>{});
}

void Keyboard::steer(const Key& key) {
    for (const auto& [code, flag] : kSteeringKeys) {
        if (code == key.code) steering_.*flag = key.pressed;
    }
}

}  // namespace client
