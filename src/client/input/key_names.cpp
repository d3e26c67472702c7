/*
 * Maps a key code to a fixed text through a single switch, without any state. `Keyboard::key` puts
 * the result into the input event that it fires for scripts, so a changed text here is a changed
 * name for them. A code that only breaks out of the switch, or matches no case, ends at the shared
 * fallback.
 */
#include "client/input/key_names.h"

namespace client {

std::string_view key_name(platform::KeyCode code) {
    using enum platform::KeyCode;
    // There is no `default` label, so a compiler that checks switches over enums can report a
    // newly added code. The literals have static storage, so the view handed out never dangles.
    switch (code) {
        case KeyA: return "A";
        case KeyB: return "B";
        case KeyC: return "C";
        case KeyD: return "D";
        case KeyE: return "E";
        case KeyF: return "F";
        case KeyG: return "G";
        case KeyH: return "H";
        case KeyI: return "I";
        case KeyJ: return "J";
        case KeyK: return "K";
        case KeyL: return "L";
        case KeyM: return "M";
        case KeyN: return "N";
        case KeyO: return "O";
        case KeyP: return "P";
        case KeyQ: return "Q";
        case KeyR: return "R";
        case KeyS: return "S";
        case KeyT: return "T";
        case KeyU: return "U";
        case KeyV: return "V";
        case KeyW: return "W";
        case KeyX: return "X";
        case KeyY: return "Y";
        case KeyZ: return "Z";
        // Digits are spelled out as words: Digit7 gives "Seven", not "7".
        case Digit0: return "Zero";
        case Digit1: return "One";
        case Digit2: return "Two";
        case Digit3: return "Three";
        case Digit4: return "Four";
        case Digit5: return "Five";
        case Digit6: return "Six";
        case Digit7: return "Seven";
        case Digit8: return "Eight";
        case Digit9: return "Nine";
        case F1: return "F1";
        case F2: return "F2";
        case F3: return "F3";
        case F4: return "F4";
        case F5: return "F5";
        case F6: return "F6";
        case F7: return "F7";
        case F8: return "F8";
        case F9: return "F9";
        case F10: return "F10";
        case F11: return "F11";
        case F12: return "F12";
        case Backquote: return "Backquote";
        case Backslash: return "BackSlash";
        case BracketLeft: return "LeftBracket";
        case BracketRight: return "RightBracket";
        case Comma: return "Comma";
        case Equal: return "Equals";
        case Minus: return "Minus";
        case Period: return "Period";
        case Quote: return "Quote";
        case Semicolon: return "Semicolon";
        case Slash: return "Slash";
        // For paired keys the side moves to the front: ControlLeft becomes "LeftControl".
        case AltLeft: return "LeftAlt";
        case AltRight: return "RightAlt";
        case ControlLeft: return "LeftControl";
        case ControlRight: return "RightControl";
        case ShiftLeft: return "LeftShift";
        case ShiftRight: return "RightShift";
        case Backspace: return "Backspace";
        case Enter: return "Return";
        case Escape: return "Escape";
        case Space: return "Space";
        case Tab: return "Tab";
        case Delete: return "Delete";
        case End: return "End";
        case Home: return "Home";
        case Insert: return "Insert";
        case PageDown: return "PageDown";
        case PageUp: return "PageUp";
        case ArrowDown: return "Down";
        case ArrowLeft: return "Left";
        case ArrowRight: return "Right";
        case ArrowUp: return "Up";
        // Scripts can't tell this key from an unlisted one, although a focused text box treats it
        // just like Enter.
        case NumpadEnter:
        case Other: break;
    }
    // Also reached by a value that matches no enumerator, so the function returns a text for
    // whatever it is given.
    return "Unknown";
}

}  // namespace client
