#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "input/GameKeyCode.h"

/// The sixteen gameplay actions a level listens to; each owns one set of keys.
enum class ControlAction : int
{
    MoveLeft = 0,
    MoveRight = 1,
    Action = 2,
    Light = 3,
    Jump = 4,
    LookUp = 5,
    LookDown = 6,
    OpenInventory = 7,
    InventoryMousePick = 8,
    InventoryChoice0 = 9,
    InventoryChoice1 = 10,
    InventoryChoice2 = 11,
    StrongAttack = 12,
    WeakAttack = 13,
    Walk = 14,
    DodgeBack = 15,
};

constexpr int kControlActionCount = 16;

/// Keys of each action for the current keyboard scheme plus the pad; rebuilt whole, never edited key by key.
extern std::array<std::set<GameKeyCode>, kControlActionCount> actionKeySets;

/// Key names that dialog files use for a key they wait for.
extern const std::map<std::string, GameKeyCode> keyNameTable;

void clearControlKeyTables();
void fillGamepadControlKeys();
/// Letters: A/D/W/S.
void fillKeyboardScheme0Keys();
/// Arrow keys.
void fillKeyboardScheme1Keys();
/// Clears, fills keyboard scheme 0 or 1 (no keyboard keys for any other value), then the pad keys.
void setKeyboardControlScheme(int scheme);
/// What the settings and options call when the keyboard scheme is chosen; same as setKeyboardControlScheme.
void applyKeyboardScheme(int scheme);
/// True when the key triggers the action; false for an action out of range.
bool isActionKey(int action, int key);
bool isActionKey(ControlAction action, int key);
/// The action's name as reports and tests spell it ("LookDown", "Walk", "DodgeBack"…); "" out of range.
const char* controlActionName(int action);
