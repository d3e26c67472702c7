/*
 * Turns an SDL scancode into the program's own `KeyCode` by looking it up in one constant table of
 * pairs. SDL's scancodes name a key's place on the keyboard and not the letter printed there, so
 * the result stays the same when the user changes layout. A lookup has three outcomes: the paired
 * code, `Other` for a key that the table leaves out, or nothing for SDL's unknown scancode. There
 * is no state, so calls may come in any order.
 */
#include "platform/sdl/keys.h"

#include <algorithm>

#include <SDL_scancode.h>

namespace platform::sdl {
namespace {

// One pair of the table. The lookup stops at the first row with a matching scancode, so a second
// row for the same scancode would never be reached; the order of the rows is otherwise free.
struct Row {
    SDL_Scancode scancode;
    KeyCode code;
};

// clang-format off
constexpr Row kKeys[] = {
    {SDL_SCANCODE_A, KeyCode::KeyA},
    {SDL_SCANCODE_B, KeyCode::KeyB},
    {SDL_SCANCODE_C, KeyCode::KeyC},
    {SDL_SCANCODE_D, KeyCode::KeyD},
    {SDL_SCANCODE_E, KeyCode::KeyE},
    {SDL_SCANCODE_F, KeyCode::KeyF},
    {SDL_SCANCODE_G, KeyCode::KeyG},
    {SDL_SCANCODE_H, KeyCode::KeyH},
    {SDL_SCANCODE_I, KeyCode::KeyI},
    {SDL_SCANCODE_J, KeyCode::KeyJ},
    {SDL_SCANCODE_K, KeyCode::KeyK},
    {SDL_SCANCODE_L, KeyCode::KeyL},
    {SDL_SCANCODE_M, KeyCode::KeyM},
    {SDL_SCANCODE_N, KeyCode::KeyN},
    {SDL_SCANCODE_O, KeyCode::KeyO},
    {SDL_SCANCODE_P, KeyCode::KeyP},
    {SDL_SCANCODE_Q, KeyCode::KeyQ},
    {SDL_SCANCODE_R, KeyCode::KeyR},
    {SDL_SCANCODE_S, KeyCode::KeyS},
    {SDL_SCANCODE_T, KeyCode::KeyT},
    {SDL_SCANCODE_U, KeyCode::KeyU},
    {SDL_SCANCODE_V, KeyCode::KeyV},
    {SDL_SCANCODE_W, KeyCode::KeyW},
    {SDL_SCANCODE_X, KeyCode::KeyX},
    {SDL_SCANCODE_Y, KeyCode::KeyY},
    {SDL_SCANCODE_Z, KeyCode::KeyZ},
    {SDL_SCANCODE_0, KeyCode::Digit0},
    {SDL_SCANCODE_1, KeyCode::Digit1},
    {SDL_SCANCODE_2, KeyCode::Digit2},
    {SDL_SCANCODE_3, KeyCode::Digit3},
    {SDL_SCANCODE_4, KeyCode::Digit4},
    {SDL_SCANCODE_5, KeyCode::Digit5},
    {SDL_SCANCODE_6, KeyCode::Digit6},
    {SDL_SCANCODE_7, KeyCode::Digit7},
    {SDL_SCANCODE_8, KeyCode::Digit8},
    {SDL_SCANCODE_9, KeyCode::Digit9},
    {SDL_SCANCODE_F1, KeyCode::F1},
    {SDL_SCANCODE_F2, KeyCode::F2},
    {SDL_SCANCODE_F3, KeyCode::F3},
    {SDL_SCANCODE_F4, KeyCode::F4},
    {SDL_SCANCODE_F5, KeyCode::F5},
    {SDL_SCANCODE_F6, KeyCode::F6},
    {SDL_SCANCODE_F7, KeyCode::F7},
    {SDL_SCANCODE_F8, KeyCode::F8},
    {SDL_SCANCODE_F9, KeyCode::F9},
    {SDL_SCANCODE_F10, KeyCode::F10},
    {SDL_SCANCODE_F11, KeyCode::F11},
    {SDL_SCANCODE_F12, KeyCode::F12},
    {SDL_SCANCODE_GRAVE, KeyCode::Backquote},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::BracketLeft},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::BracketRight},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_EQUALS, KeyCode::Equal},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_LALT, KeyCode::AltLeft},
    {SDL_SCANCODE_RALT, KeyCode::AltRight},
    {SDL_SCANCODE_LCTRL, KeyCode::ControlLeft},
    {SDL_SCANCODE_RCTRL, KeyCode::ControlRight},
    {SDL_SCANCODE_LSHIFT, KeyCode::ShiftLeft},
    {SDL_SCANCODE_RSHIFT, KeyCode::ShiftRight},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_RETURN, KeyCode::Enter},
    {SDL_SCANCODE_KP_ENTER, KeyCode::NumpadEnter},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_DOWN, KeyCode::ArrowDown},
    {SDL_SCANCODE_LEFT, KeyCode::ArrowLeft},
    {SDL_SCANCODE_RIGHT, KeyCode::ArrowRight},
    {SDL_SCANCODE_UP, KeyCode::ArrowUp},
};
// clang-format on

}  // namespace

// Searches the table from the top, one row after another. The two enter keys have rows of their
// own: `SDL_SCANCODE_KP_ENTER` gives `NumpadEnter`, while `SDL_SCANCODE_RETURN` gives `Enter`.
std::optional<KeyCode> key_code(int scancode) {
    // Has to come before the search: the unknown scancode has no row either, and would otherwise
    // come out as `Other`, like a real key.
    if (scancode == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    const Row* row = std::ranges::find(kKeys, scancode, &Row::scancode);
    // The end pointer stands for no match and must not be read. Caps Lock, for one, has no row and
    // so gives `Other`.
    return row == std::end(kKeys) ? KeyCode::Other : row->code;
}

}  // namespace platform::sdl
