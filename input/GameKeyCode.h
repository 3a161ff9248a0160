#pragma once

#include <map>

/// Device-independent key id: every keyboard key, mouse button, pad button,
/// stick direction and store-controller action the game listens to.
/// The values are stored in dialog files and key tables, so they never change.
enum GameKeyCode : int
{
    GK_A = 0,
    GK_W = 1,
    GK_S = 2,
    GK_D = 3,
    GK_U = 4,
    GK_H = 5,
    GK_J = 6,
    GK_K = 7,
    GK_UNKNOWN = 8,           ///< any key or button the game does not name
    GK_RIGHT_ARROW = 9,
    GK_LEFT_ARROW = 10,
    GK_UP_ARROW = 11,
    GK_DOWN_ARROW = 12,
    GK_ENTER = 13,
    GK_SPACE = 14,
    GK_LEFT_SHIFT = 15,
    GK_RIGHT_SHIFT = 16,
    GK_TAB = 17,
    GK_ESCAPE = 18,
    GK_1 = 19,
    GK_2 = 20,
    GK_3 = 21,
    GK_F1 = 22,
    GK_F2 = 23,
    GK_F3 = 24,
    GK_F4 = 25,
    GK_F5 = 26,
    GK_F6 = 27,
    GK_F7 = 28,
    GK_F8 = 29,
    GK_F12 = 30,
    GK_F11 = 31,
    GK_LEFT_CTRL = 32,
    GK_RIGHT_CTRL = 33,
    GK_LEFT_ALT = 34,
    GK_RIGHT_ALT = 35,
    GK_DPAD_UP = 36,
    GK_DPAD_DOWN = 37,
    GK_DPAD_LEFT = 38,
    GK_DPAD_RIGHT = 39,
    GK_PAD_X = 40,
    GK_PAD_Y = 41,
    GK_PAD_A = 42,
    GK_PAD_B = 43,
    GK_PAD_LEFT_SHOULDER = 44,
    GK_PAD_RIGHT_SHOULDER = 45,
    GK_RESERVED_46 = 46,      ///< never produced
    GK_RESERVED_47 = 47,      ///< never produced
    GK_PAD_START = 48,
    GK_PAD_BACK = 49,
    GK_LEFT_STICK_LEFT = 50,
    GK_LEFT_STICK_RIGHT = 51,
    GK_LEFT_STICK_UP = 52,
    GK_LEFT_STICK_DOWN = 53,
    GK_LEFT_TRIGGER = 54,
    GK_RIGHT_TRIGGER = 55,
    GK_PAD_GUIDE = 56,
    GK_LEFT_STICK_CLICK = 57,
    GK_RIGHT_STICK_CLICK = 58,
    GK_4 = 59,
    GK_6 = 60,
    GK_5 = 61,
    GK_8 = 62,
    GK_7 = 63,
    GK_9 = 64,
    GK_0 = 65,
    GK_MINUS = 66,
    GK_X = 67,
    GK_E = 68,
    GK_MOUSE_LEFT = 69,
    GK_MOUSE_RIGHT = 70,
    GK_MOUSE_MIDDLE = 71,
    GK_MOUSE_WHEEL = 72,
    GK_MOUSE_OTHER = 73,
    GK_PAGE_UP = 74,
    GK_PAGE_DOWN = 75,
    GK_HOME = 76,
    GK_BACKSPACE = 77,
    GK_END = 78,
    GK_C = 79,
    GK_V = 80,
    GK_Y = 81,
    GK_Z = 82,
    GK_Q = 83,
    GK_R = 84,
    GK_F = 85,
    GK_DELETE = 86,
};

/// Key tables of the devices, built at start-up and never changed.
/// Keys are the device's own codes as plain ints (engine key codes, SDL scancodes,
/// mouse buttons, joystick buttons, SDL game-controller buttons).
extern const std::map<int, GameKeyCode> cocosKeyToGameKey;
/// SDL scancode of a keyboard key whose up/down state the keyboard polls each frame.
extern const std::map<int, GameKeyCode> virtualKeyToGameKey;
extern const std::map<int, GameKeyCode> mouseButtonToGameKey;
extern const std::map<int, GameKeyCode> joystickButtonToGameKey;
extern const std::map<int, GameKeyCode> sdlButtonToGameKey;

/// Looks a device code up in one of the tables; GK_UNKNOWN when it is not there.
GameKeyCode lookupGameKey(const std::map<int, GameKeyCode>& table, int code);
