/*
 * Keeps, for each control action, the set of keys that trigger it, and answers whether a key
 * belongs to an action. setKeyboardControlScheme empties the sets, fills in one keyboard scheme
 * and adds the gamepad keys, so both devices work side by side. isActionKey reads the same sets,
 * so its answers change as soon as a scheme is applied.
 */
#include "input/ControlAction.h"

#include <initializer_list>
#include <utility>

// Indexed by the numeric value of ControlAction. A key may sit in several sets: GK_PAD_X, for one,
// is in both Action and InventoryChoice0.
std::array<std::set<GameKeyCode>, kControlActionCount> actionKeySets;

const std::map<std::string, GameKeyCode> keyNameTable = {
    {"ENTER", GK_ENTER},
    {"CONTROLLER_X", GK_PAD_X},
    {"LEFT_CTRL", GK_LEFT_CTRL},
    {"RIGHT_CTRL", GK_RIGHT_CTRL},
    {"E_KEY_CODE", GK_E},
};

namespace
{
using KeyColumn = std::initializer_list<std::pair<ControlAction, std::initializer_list<GameKeyCode>>>;

// Adds to what the sets already hold and removes nothing, which lets a keyboard column and the
// gamepad column be filled one after the other.
void fillColumn(const KeyColumn& column)
{
    for (const auto& row : column)
        actionKeySets[static_cast<size_t>(row.first)].insert(row.second.begin(), row.second.end());
}
} // namespace

void clearControlKeyTables()
{
    for (auto& keys : actionKeySets)
        keys.clear();
}

// InventoryMousePick has no row here, so it gets no gamepad key. GK_PAD_B serves both
// InventoryChoice2 and DodgeBack, so the caller has to know from context which action to ask
// about.
void fillGamepadControlKeys()
{
    fillColumn({
        {ControlAction::MoveLeft, {GK_LEFT_STICK_LEFT, GK_DPAD_LEFT}},
        {ControlAction::MoveRight, {GK_LEFT_STICK_RIGHT, GK_DPAD_RIGHT}},
        {ControlAction::Action, {GK_PAD_X}},
        {ControlAction::Light, {GK_PAD_Y}},
        {ControlAction::Jump, {GK_PAD_A}},
        {ControlAction::LookUp, {GK_LEFT_STICK_UP, GK_DPAD_UP}},
        {ControlAction::LookDown, {GK_LEFT_STICK_DOWN, GK_DPAD_DOWN}},
        {ControlAction::OpenInventory, {GK_PAD_LEFT_SHOULDER}},
        {ControlAction::InventoryChoice0, {GK_PAD_X, GK_DPAD_LEFT}},
        {ControlAction::InventoryChoice1, {GK_PAD_Y, GK_DPAD_UP}},
        {ControlAction::InventoryChoice2, {GK_PAD_B, GK_DPAD_RIGHT}},
        {ControlAction::StrongAttack, {GK_RIGHT_TRIGGER}},
        {ControlAction::WeakAttack, {GK_PAD_RIGHT_SHOULDER}},
        {ControlAction::Walk, {GK_LEFT_TRIGGER}},
        {ControlAction::DodgeBack, {GK_PAD_B}},
    });
}

// Some keys do double duty: GK_A is both MoveLeft and InventoryChoice0, and GK_MOUSE_LEFT is both
// InventoryMousePick and WeakAttack.
void fillKeyboardScheme0Keys()
{
    fillColumn({
        {ControlAction::MoveLeft, {GK_A}},
        {ControlAction::MoveRight, {GK_D}},
        {ControlAction::Action, {GK_E, GK_ENTER, GK_MOUSE_MIDDLE}},
        {ControlAction::Light, {GK_R}},
        {ControlAction::Jump, {GK_SPACE}},
        {ControlAction::LookUp, {GK_W}},
        {ControlAction::LookDown, {GK_S}},
        {ControlAction::OpenInventory, {GK_TAB}},
        {ControlAction::InventoryMousePick, {GK_MOUSE_LEFT}},
        {ControlAction::InventoryChoice0, {GK_LEFT_ARROW, GK_A}},
        {ControlAction::InventoryChoice1, {GK_UP_ARROW, GK_W}},
        {ControlAction::InventoryChoice2, {GK_RIGHT_ARROW, GK_D}},
        {ControlAction::StrongAttack, {GK_LEFT_CTRL, GK_RIGHT_CTRL, GK_MOUSE_RIGHT}},
        {ControlAction::WeakAttack, {GK_LEFT_ALT, GK_RIGHT_ALT, GK_MOUSE_LEFT}},
        {ControlAction::Walk, {GK_LEFT_SHIFT, GK_RIGHT_SHIFT}},
        {ControlAction::DodgeBack, {GK_C}},
    });
}

// The same key can mean something else than in scheme 0: GK_LEFT_CTRL is Action here but
// StrongAttack there.
void fillKeyboardScheme1Keys()
{
    fillColumn({
        {ControlAction::MoveLeft, {GK_LEFT_ARROW}},
        {ControlAction::MoveRight, {GK_RIGHT_ARROW}},
        {ControlAction::Action, {GK_LEFT_CTRL, GK_RIGHT_CTRL, GK_ENTER, GK_MOUSE_MIDDLE}},
        {ControlAction::Light, {GK_V}},
        {ControlAction::Jump, {GK_SPACE}},
        {ControlAction::LookUp, {GK_UP_ARROW}},
        {ControlAction::LookDown, {GK_DOWN_ARROW}},
        {ControlAction::OpenInventory, {GK_TAB}},
        {ControlAction::InventoryMousePick, {GK_MOUSE_LEFT}},
        {ControlAction::InventoryChoice0, {GK_LEFT_ARROW}},
        {ControlAction::InventoryChoice1, {GK_UP_ARROW}},
        {ControlAction::InventoryChoice2, {GK_RIGHT_ARROW}},
        {ControlAction::StrongAttack, {GK_Z, GK_MOUSE_RIGHT}},
        {ControlAction::WeakAttack, {GK_X, GK_MOUSE_LEFT}},
        {ControlAction::Walk, {GK_LEFT_SHIFT, GK_RIGHT_SHIFT}},
        {ControlAction::DodgeBack, {GK_C}},
    });
}

void setKeyboardControlScheme(int scheme)
{
    // Without this, switching from scheme 0 to 1 would leave GK_LEFT_CTRL in StrongAttack while
    // adding it to Action, so one press would match both.
    clearControlKeyTables();
    if (scheme == 1)
        fillKeyboardScheme1Keys();
    else if (scheme == 0)
        fillKeyboardScheme0Keys();
    // Added for any scheme number; a value other than 0 or 1 therefore leaves the gamepad keys
    // alone in the sets.
    fillGamepadControlKeys();
}

void applyKeyboardScheme(int scheme)
{
    setKeyboardControlScheme(scheme);
}

bool isActionKey(int action, int key)
{
    // Checked before the cast to size_t, which would turn -1 into a huge index. An action out of
    // range matches no key.
    if (action < 0 || action >= kControlActionCount)
        return false;
    const auto& keys = actionKeySets[static_cast<size_t>(action)];
    return keys.find(static_cast<GameKeyCode>(key)) != keys.end();
}

bool isActionKey(ControlAction action, int key)
{
    return isActionKey(static_cast<int>(action), key);
}

// The names are picked by position, so their order has to follow the values of ControlAction, and
// a new action needs its name at the matching place. Too few names would still compile and leave
// null pointers at the end.
const char* controlActionName(int action)
{
    static const char* const kNames[kControlActionCount] = {
        "MoveLeft",     "MoveRight",          "Action",           "Light",
        "Jump",         "LookUp",             "LookDown",         "OpenInventory",
        "InventoryMousePick", "InventoryChoice0", "InventoryChoice1", "InventoryChoice2",
        "StrongAttack", "WeakAttack",         "Walk",             "DodgeBack",
    };
    // Out of range gives an empty string, not null, so the result can be used as text without a
    // check.
    if (action < 0 || action >= kControlActionCount)
        return "";
    return kNames[action];
}
