/*
 * Translates the key and button numbers of several input sources into the game's own key codes.
 * There is one constant table per source, each keyed by a plain int, so a single lookup function
 * serves them all. The caller has to pick the table that belongs to the source of the number,
 * because the same number can stand for different keys in two tables. A number without an entry
 * comes out as GK_UNKNOWN.
 */
#include "input/GameKeyCode.h"

#include <SDL2/SDL_keycode.h>

#include "engine/events/EventKeyboard.h"

namespace
{
// The engine's key codes are a scoped enum that does not convert to int by itself; the explicit
// cast lets this table share its type with the others.
constexpr int engineKey(engine::EventKeyboard::KeyCode code)
{
    return static_cast<int>(code);
}
using KeyCode = engine::EventKeyboard::KeyCode;
} // namespace

// Entry order has no effect, as the map sorts by key, but a repeated key would keep only its first
// entry without any warning. This table also holds the digits and minus, which the polled table
// below lacks, so a key added here is not polled until it is added there too.
const std::map<int, GameKeyCode> cocosKeyToGameKey = {
    {engineKey(KeyCode::KEY_A), GK_A},
    {engineKey(KeyCode::KEY_W), GK_W},
    {engineKey(KeyCode::KEY_S), GK_S},
    {engineKey(KeyCode::KEY_D), GK_D},
    {engineKey(KeyCode::KEY_U), GK_U},
    {engineKey(KeyCode::KEY_H), GK_H},
    {engineKey(KeyCode::KEY_J), GK_J},
    {engineKey(KeyCode::KEY_K), GK_K},
    {engineKey(KeyCode::KEY_RIGHT_ARROW), GK_RIGHT_ARROW},
    {engineKey(KeyCode::KEY_LEFT_ARROW), GK_LEFT_ARROW},
    {engineKey(KeyCode::KEY_UP_ARROW), GK_UP_ARROW},
    {engineKey(KeyCode::KEY_DOWN_ARROW), GK_DOWN_ARROW},
    {engineKey(KeyCode::KEY_ENTER), GK_ENTER},
    {engineKey(KeyCode::KEY_SPACE), GK_SPACE},
    {engineKey(KeyCode::KEY_SHIFT), GK_LEFT_SHIFT},
    {engineKey(KeyCode::KEY_RIGHT_SHIFT), GK_RIGHT_SHIFT},
    {engineKey(KeyCode::KEY_TAB), GK_TAB},
    {engineKey(KeyCode::KEY_ESCAPE), GK_ESCAPE},
    {engineKey(KeyCode::KEY_1), GK_1},
    {engineKey(KeyCode::KEY_2), GK_2},
    {engineKey(KeyCode::KEY_3), GK_3},
    {engineKey(KeyCode::KEY_F1), GK_F1},
    {engineKey(KeyCode::KEY_F2), GK_F2},
    {engineKey(KeyCode::KEY_F3), GK_F3},
    {engineKey(KeyCode::KEY_F4), GK_F4},
    {engineKey(KeyCode::KEY_F5), GK_F5},
    {engineKey(KeyCode::KEY_F6), GK_F6},
    {engineKey(KeyCode::KEY_F7), GK_F7},
    {engineKey(KeyCode::KEY_F8), GK_F8},
    {engineKey(KeyCode::KEY_F12), GK_F12},
    {engineKey(KeyCode::KEY_F11), GK_F11},
    {engineKey(KeyCode::KEY_CTRL), GK_LEFT_CTRL},
    {engineKey(KeyCode::KEY_RIGHT_CTRL), GK_RIGHT_CTRL},
    {engineKey(KeyCode::KEY_ALT), GK_LEFT_ALT},
    {engineKey(KeyCode::KEY_RIGHT_ALT), GK_RIGHT_ALT},
    {engineKey(KeyCode::KEY_4), GK_4},
    {engineKey(KeyCode::KEY_6), GK_6},
    {engineKey(KeyCode::KEY_5), GK_5},
    {engineKey(KeyCode::KEY_8), GK_8},
    {engineKey(KeyCode::KEY_7), GK_7},
    {engineKey(KeyCode::KEY_9), GK_9},
    {engineKey(KeyCode::KEY_0), GK_0},
    {engineKey(KeyCode::KEY_MINUS), GK_MINUS},
    {engineKey(KeyCode::KEY_X), GK_X},
    {engineKey(KeyCode::KEY_E), GK_E},
    {engineKey(KeyCode::KEY_PG_UP), GK_PAGE_UP},
    {engineKey(KeyCode::KEY_PG_DOWN), GK_PAGE_DOWN},
    {engineKey(KeyCode::KEY_HOME), GK_HOME},
    {engineKey(KeyCode::KEY_BACKSPACE), GK_BACKSPACE},
    {engineKey(KeyCode::KEY_END), GK_END},
    {engineKey(KeyCode::KEY_C), GK_C},
    {engineKey(KeyCode::KEY_V), GK_V},
    {engineKey(KeyCode::KEY_Y), GK_Y},
    {engineKey(KeyCode::KEY_Z), GK_Z},
    {engineKey(KeyCode::KEY_Q), GK_Q},
    {engineKey(KeyCode::KEY_R), GK_R},
    {engineKey(KeyCode::KEY_F), GK_F},
    {engineKey(KeyCode::KEY_DELETE), GK_DELETE},
};

// SDL key codes (layout-aware, like the engine's key events) of the keys whose state is polled.
const std::map<int, GameKeyCode> virtualKeyToGameKey = {
    {SDLK_a, GK_A},
    {SDLK_w, GK_W},
    {SDLK_s, GK_S},
    {SDLK_d, GK_D},
    {SDLK_u, GK_U},
    {SDLK_h, GK_H},
    {SDLK_j, GK_J},
    {SDLK_k, GK_K},
    {SDLK_RIGHT, GK_RIGHT_ARROW},
    {SDLK_LEFT, GK_LEFT_ARROW},
    {SDLK_UP, GK_UP_ARROW},
    {SDLK_DOWN, GK_DOWN_ARROW},
    {SDLK_RETURN, GK_ENTER},
    {SDLK_SPACE, GK_SPACE},
    {SDLK_LSHIFT, GK_LEFT_SHIFT},
    {SDLK_RSHIFT, GK_RIGHT_SHIFT},
    {SDLK_TAB, GK_TAB},
    {SDLK_ESCAPE, GK_ESCAPE},
    {SDLK_F1, GK_F1},
    {SDLK_F2, GK_F2},
    {SDLK_F3, GK_F3},
    {SDLK_F4, GK_F4},
    {SDLK_F5, GK_F5},
    {SDLK_F6, GK_F6},
    {SDLK_F7, GK_F7},
    {SDLK_F8, GK_F8},
    {SDLK_F12, GK_F12},
    {SDLK_F11, GK_F11},
    {SDLK_LCTRL, GK_LEFT_CTRL},
    {SDLK_RCTRL, GK_RIGHT_CTRL},
    {SDLK_LALT, GK_LEFT_ALT},
    {SDLK_RALT, GK_RIGHT_ALT},
    {SDLK_x, GK_X},
    {SDLK_e, GK_E},
    {SDLK_PAGEUP, GK_PAGE_UP},
    {SDLK_PAGEDOWN, GK_PAGE_DOWN},
    {SDLK_HOME, GK_HOME},
    {SDLK_BACKSPACE, GK_BACKSPACE},
    {SDLK_END, GK_END},
    {SDLK_c, GK_C},
    {SDLK_v, GK_V},
    {SDLK_y, GK_Y},
    {SDLK_z, GK_Z},
    {SDLK_q, GK_Q},
    {SDLK_r, GK_R},
    {SDLK_f, GK_F},
    {SDLK_DELETE, GK_DELETE},
};

// Buttons count from 0 with right before middle. SDL's own mouse numbering starts at 1 for left
// and has middle at 2, so its raw numbers would give the wrong key here.
const std::map<int, GameKeyCode> mouseButtonToGameKey = {
    {0, GK_MOUSE_LEFT},
    {1, GK_MOUSE_RIGHT},
    {2, GK_MOUSE_MIDDLE},
};

// Agrees with the SDL table below only for buttons 0 to 3. Button 4 is the left shoulder here but
// Back there, and 6 is Back here but Start there, so the tables cannot stand in for each other.
const std::map<int, GameKeyCode> joystickButtonToGameKey = {
    {0, GK_PAD_A},
    {1, GK_PAD_B},
    {2, GK_PAD_X},
    {3, GK_PAD_Y},
    {4, GK_PAD_LEFT_SHOULDER},
    {5, GK_PAD_RIGHT_SHOULDER},
    {6, GK_PAD_BACK},
    {7, GK_PAD_START},
};

// The numbers follow SDL's game controller button enum, where -1 is the invalid button. Buttons
// above 14 have no entry and come out as GK_UNKNOWN, the same answer as for -1.
const std::map<int, GameKeyCode> sdlButtonToGameKey = {
    {-1, GK_UNKNOWN},
    {0, GK_PAD_A},
    {1, GK_PAD_B},
    {2, GK_PAD_X},
    {3, GK_PAD_Y},
    {4, GK_PAD_BACK},
    {5, GK_PAD_GUIDE},
    {6, GK_PAD_START},
    {7, GK_LEFT_STICK_CLICK},
    {8, GK_RIGHT_STICK_CLICK},
    {9, GK_PAD_LEFT_SHOULDER},
    {10, GK_PAD_RIGHT_SHOULDER},
    {11, GK_DPAD_UP},
    {12, GK_DPAD_DOWN},
    {13, GK_DPAD_LEFT},
    {14, GK_DPAD_RIGHT},
};

// Searches without inserting, so the shared tables never change. With joystickButtonToGameKey,
// code 7 gives GK_PAD_START and code 8 gives GK_UNKNOWN. Callers cannot tell a missing code from
// one mapped to GK_UNKNOWN on purpose.
GameKeyCode lookupGameKey(const std::map<int, GameKeyCode>& table, int code)
{
    auto it = table.find(code);
    return it != table.end() ? it->second : GK_UNKNOWN;
}
