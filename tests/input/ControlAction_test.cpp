/*
 * Checks the tables that map each control action to the keys driving it, for both keyboard schemes
 * and the gamepad. A hand-written table gives the expected keys; the tests fill the real tables
 * with applyKeyboardScheme and compare them through keysOf or ask isActionKey. Those tables are
 * global, so every test that reads them first applies the scheme it needs and does not rely on
 * what an earlier test left. The last test reaches the same function through the hook in
 * GameSettings, and puts back the stored scheme and the hook when it ends.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/state/GameSettings.h"
#include "input/ControlAction.h"

namespace
{
using Keys = std::set<GameKeyCode>;

// The action's numeric value is the index into actionKeySets, so the enumerators have to match the
// order of that array. The set is returned as a copy and keeps its contents when a later scheme
// rebuilds the tables.
Keys keysOf(ControlAction action)
{
    return actionKeySets[static_cast<size_t>(action)];
}

// Pad keys stand apart from the two keyboard sets because they are expected under either scheme,
// and also when the scheme number is invalid.
struct SchemeRow
{
    ControlAction action;
    Keys scheme0;
    Keys scheme1;
    Keys pad;
};

// Rows are looked up by their action field, so their order here is free. The static is built on
// the first call and shared by the tests after that.
const std::vector<SchemeRow>& schemeTable()
{
    static const std::vector<SchemeRow> rows = {
        {ControlAction::MoveLeft, {GK_A}, {GK_LEFT_ARROW}, {GK_LEFT_STICK_LEFT, GK_DPAD_LEFT}},
        {ControlAction::MoveRight, {GK_D}, {GK_RIGHT_ARROW}, {GK_LEFT_STICK_RIGHT, GK_DPAD_RIGHT}},
        {ControlAction::Action, {GK_E, GK_ENTER, GK_MOUSE_MIDDLE}, {GK_LEFT_CTRL, GK_RIGHT_CTRL, GK_ENTER, GK_MOUSE_MIDDLE},
         {GK_PAD_X}},
        {ControlAction::Light, {GK_R}, {GK_V}, {GK_PAD_Y}},
        {ControlAction::Jump, {GK_SPACE}, {GK_SPACE}, {GK_PAD_A}},
        {ControlAction::LookUp, {GK_W}, {GK_UP_ARROW}, {GK_LEFT_STICK_UP, GK_DPAD_UP}},
        {ControlAction::LookDown, {GK_S}, {GK_DOWN_ARROW}, {GK_LEFT_STICK_DOWN, GK_DPAD_DOWN}},
        {ControlAction::OpenInventory, {GK_TAB}, {GK_TAB}, {GK_PAD_LEFT_SHOULDER}},
        {ControlAction::InventoryMousePick, {GK_MOUSE_LEFT}, {GK_MOUSE_LEFT}, {}},
        {ControlAction::InventoryChoice0, {GK_LEFT_ARROW, GK_A}, {GK_LEFT_ARROW}, {GK_PAD_X, GK_DPAD_LEFT}},
        {ControlAction::InventoryChoice1, {GK_UP_ARROW, GK_W}, {GK_UP_ARROW}, {GK_PAD_Y, GK_DPAD_UP}},
        {ControlAction::InventoryChoice2, {GK_RIGHT_ARROW, GK_D}, {GK_RIGHT_ARROW}, {GK_PAD_B, GK_DPAD_RIGHT}},
        {ControlAction::StrongAttack, {GK_LEFT_CTRL, GK_RIGHT_CTRL, GK_MOUSE_RIGHT}, {GK_Z, GK_MOUSE_RIGHT},
         {GK_RIGHT_TRIGGER}},
        {ControlAction::WeakAttack, {GK_LEFT_ALT, GK_RIGHT_ALT, GK_MOUSE_LEFT}, {GK_X, GK_MOUSE_LEFT},
         {GK_PAD_RIGHT_SHOULDER}},
        {ControlAction::Walk, {GK_LEFT_SHIFT, GK_RIGHT_SHIFT}, {GK_LEFT_SHIFT, GK_RIGHT_SHIFT}, {GK_LEFT_TRIGGER}},
        {ControlAction::DodgeBack, {GK_C}, {GK_C}, {GK_PAD_B}},
    };
    return rows;
}

// A key present in both sets appears once in the result, which matches how the real tables hold
// their keys.
Keys unite(const Keys& a, const Keys& b)
{
    Keys keys = a;
    keys.insert(b.begin(), b.end());
    return keys;
}
} // namespace

TEST(ControlActionTest, SchemesFillTheirTablesAndThePad)
{
    // An action added to the enumeration without a row here stops the test at this point, before
    // the loop could pass without looking at it.
    ASSERT_EQ(schemeTable().size(), static_cast<size_t>(kControlActionCount));
    for (int scheme : {0, 1})
    {
        applyKeyboardScheme(scheme);
        for (const SchemeRow& row : schemeTable())
        {
            // For MoveLeft under scheme 0 this gives GK_A, GK_LEFT_STICK_LEFT and GK_DPAD_LEFT;
            // under scheme 1 GK_LEFT_ARROW takes the place of GK_A. Equality of sets also catches
            // keys left over from the scheme applied before.
            const Keys expected = unite(scheme == 0 ? row.scheme0 : row.scheme1, row.pad);
            EXPECT_EQ(keysOf(row.action), expected)
                << "scheme " << scheme << " action " << static_cast<int>(row.action);
        }
    }
}

TEST(ControlActionTest, InvalidSchemeLeavesOnlyPadKeys)
{
    for (int scheme : {2, -1, 7})
    {
        // A valid scheme goes in first so that there are keyboard keys to lose. Without it, tables
        // that were empty from the start would pass as well.
        applyKeyboardScheme(1);
        applyKeyboardScheme(scheme);
        for (const SchemeRow& row : schemeTable())
            EXPECT_EQ(keysOf(row.action), row.pad) << "scheme " << scheme;
    }
    EXPECT_FALSE(isActionKey(ControlAction::Jump, GK_SPACE));
    EXPECT_TRUE(isActionKey(ControlAction::Jump, GK_PAD_A));
}

TEST(ControlActionTest, SharedKeysDriveSeveralActions)
{
    // One key may serve several actions within a scheme, and may change its action between
    // schemes: left Ctrl is a strong attack in scheme 0 and the plain action in scheme 1.
    applyKeyboardScheme(0);
    EXPECT_TRUE(isActionKey(ControlAction::MoveLeft, GK_A));
    EXPECT_TRUE(isActionKey(ControlAction::InventoryChoice0, GK_A));
    EXPECT_TRUE(isActionKey(ControlAction::StrongAttack, GK_LEFT_CTRL));
    applyKeyboardScheme(1);
    EXPECT_TRUE(isActionKey(ControlAction::Action, GK_LEFT_CTRL));
    EXPECT_FALSE(isActionKey(ControlAction::StrongAttack, GK_LEFT_CTRL));
    EXPECT_TRUE(isActionKey(ControlAction::StrongAttack, GK_Z));
    EXPECT_TRUE(isActionKey(ControlAction::InventoryMousePick, GK_MOUSE_LEFT));
    EXPECT_TRUE(isActionKey(ControlAction::WeakAttack, GK_MOUSE_LEFT));
    // The actions run from 0 to 15, so 16 is the first index past the end and -1 lies just before
    // the start. Both must answer false, even for a key that is bound.
    EXPECT_FALSE(isActionKey(16, GK_SPACE));
    EXPECT_FALSE(isActionKey(-1, GK_SPACE));
    // Pause, skip and debug keys belong to no action.
    for (int action = 0; action < kControlActionCount; ++action)
        for (int key : {GK_ESCAPE, GK_PAD_START, GK_F1})
            EXPECT_FALSE(isActionKey(action, key));
}

TEST(ControlActionTest, KeyNamesOfDialogFiles)
{
    // The size together with the five lookups below pins the whole table: a sixth name fails here,
    // and a missing one makes at() throw.
    EXPECT_EQ(keyNameTable.size(), 5u);
    EXPECT_EQ(keyNameTable.at("ENTER"), GK_ENTER);
    EXPECT_EQ(keyNameTable.at("CONTROLLER_X"), GK_PAD_X);
    EXPECT_EQ(keyNameTable.at("LEFT_CTRL"), GK_LEFT_CTRL);
    EXPECT_EQ(keyNameTable.at("RIGHT_CTRL"), GK_RIGHT_CTRL);
    EXPECT_EQ(keyNameTable.at("E_KEY_CODE"), GK_E);
}

TEST(ControlActionTest, SettingsApplyTheirSchemeThroughTheHook)
{
    GameSettings::setKeyboardSchemeApplier(&applyKeyboardScheme);
    GameSettings* settings = GameSettings::getInstance();
    // GameSettings is one shared instance, so the stored scheme is remembered here and put back at
    // the end for the tests that follow.
    const int saved = settings->getKeyboardControlType();

    // A stored value that is neither scheme falls back to the letters at start-up.
    settings->setKeyboardControlType(5);
    settings->applyKeyboardScheme();
    EXPECT_TRUE(isActionKey(ControlAction::MoveLeft, GK_A));
    settings->setKeyboardControlType(1);
    settings->applyKeyboardScheme();
    EXPECT_TRUE(isActionKey(ControlAction::MoveLeft, GK_LEFT_ARROW));
    EXPECT_FALSE(isActionKey(ControlAction::MoveLeft, GK_A));

    settings->setKeyboardControlType(saved);
    GameSettings::setKeyboardSchemeApplier(nullptr);
}
