/*
 * Checks the game settings from their defaults through saving and loading to the effects they have
 * on the view, the keyboard hook and the controller icons. Most tests build a local GameSettings,
 * optionally put an enciphered state file in the test home, call init and read the getters. The
 * file is the path between two objects, so a second object shows what was really stored. Hooks,
 * the store client, the search paths and the view are shared by the process, so a test that
 * changes them puts them back.
 */
#include "../AppTestHome.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamManager.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Node.h"
#include "engine/platform/GLView.h"
#include "engine/renderer/Image.h"
#include "platform/steam/LocalStoreClient.h"
#include "platform/steam/SteamInput.h"
#include "app/state/ObjectState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace gamesettingstest
{
class GameSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The returned path is not used; the call is made for its effect, before the settings
        // singleton is first asked for.
        appTestHome();
        // Debug mode changes the name of state files, and the path used here is the one without
        // the debug suffix.
        GameSettings::getInstance()->setDebugMode(false);
        // A leftover file would be read by init and hide the defaults.
        std::remove(settingsPath().c_str());
        GameSettings::setKeyboardSchemeApplier(nullptr);
    }
    void TearDown() override
    {
        // The applier is static and outlives a test, while the function installed by one may refer
        // to that test's locals.
        GameSettings::setKeyboardSchemeApplier(nullptr);
        std::remove(settingsPath().c_str());
    }

    static std::string settingsPath() { return appTestHome() + "game_settings.cp"; }

    // Wraps the given state in the same envelope a saved file has, under the key of the settings.
    // The text is pasted in as it is, so it must be a complete JSON value, such as {"_volume": 5}.
    static void writeSettingsState(const std::string& stateJson)
    {
        const std::string text = "{\"ObjectStates\":[{\"GUID\":\"game_settings\",\"State\":" + stateJson + "}]}";
        writeFileBytes(settingsPath(), encipherStateText(text, false));
    }
};

TEST_F(GameSettingsTest, DefaultsOnAFreshFolder)
{
    // A local object, not the singleton, so its fields hold constructor defaults whatever other
    // tests did.
    GameSettings settings;
    settings.init();
    EXPECT_EQ(settings.getPixelsPerMeter(), 20);
    EXPECT_EQ(settings.getFrameRate(), 60);
    EXPECT_TRUE(settings.isFullScreen());
    EXPECT_EQ(settings.getResourceMode(), ResourceModeArchives);
    EXPECT_EQ(settings.getVolume(), 100);
    EXPECT_EQ(settings.getMusicVolume(), 50);
    EXPECT_EQ(settings.getEffectVolume(), 100);
    EXPECT_EQ(settings.getWindowMod(), 0);
    EXPECT_EQ(settings.getLanguage(), LanguageEn);
    EXPECT_EQ(settings.getLanguageDialogFolder(), "dialogs/en/");
    EXPECT_EQ(settings.getLanguageFont(), "fonts/Lumberjack.otf");
    EXPECT_EQ(settings.getFont(LanguageCh), "fonts/chinesFont.ttf");
    EXPECT_EQ(settings.getMenuFont(), "Impact.ttf");
    EXPECT_FALSE(settings.getDebugSettings().doShowShape);
    EXPECT_TRUE(settings.getDebugSettings().doShowCenterOfMass);
    EXPECT_TRUE(settings.getDebugSettings().doShowFps);
    EXPECT_EQ(settings.getDebugSettings().cameraType, "MOUSE");
    EXPECT_TRUE(settings.isVibrationOn());
    EXPECT_EQ(settings.getResolutionMode(), ResolutionHd);
    EXPECT_EQ(settings.getControllerType(), 0);
    EXPECT_EQ(settings.getGraphicsPreset(), 2);
    EXPECT_TRUE(settings.useShaderEffects());
    EXPECT_TRUE(settings.isVSync());
    EXPECT_FALSE(settings.isHardcore());
    EXPECT_EQ(settings.getHardcoreLiveCount(), 3);
    EXPECT_FALSE(settings.isShowDeathCount());
    EXPECT_FALSE(settings.isGameComplite());
    EXPECT_EQ(settings.getKeyboardControlType(), 1);
    EXPECT_EQ(settings.getStateKey(), "game_settings");

    // The sizes are asked for after this call, which fills the table they come from. The custom
    // entry starts with the same size as full HD.
    settings.fillResolutionPresets();
    EXPECT_EQ(settings.getResolutionSize(), engine::Size(1280, 720));
    EXPECT_EQ(settings.getResolutionPreset(ResolutionFullHd), engine::Size(1920, 1080));
    EXPECT_EQ(settings.getResolutionPreset(ResolutionCustom), engine::Size(1920, 1080));
}

TEST_F(GameSettingsTest, StoreLanguageDecidesTheFirstLanguage)
{
    // Pairs of store code and expected language number. The unknown code 99 gives 1, the same
    // result as codes 0, 3 and 6.
    const std::pair<int, int> table[] = {{0, 1}, {1, 6}, {2, 4}, {3, 1}, {4, 2}, {5, 5}, {6, 1}, {7, 0}, {99, 1}};
    for (const auto& row : table)
        EXPECT_EQ(GameSettings::languageFromStoreCode(row.first), row.second) << row.first;
}

TEST_F(GameSettingsTest, FirstStartFollowsTheStoreLanguage)
{
    // The case without a store makes sense only if no earlier test left a manager running, so it
    // is skipped otherwise.
    if (SteamManager::peekInstance() == nullptr)
    {
        // No store running: english.
        GameSettings settings;
        settings.init();
        EXPECT_EQ(settings.getLanguage(), LanguageEn);
        // The next block must be a first start again, and a file left here would decide its
        // language.
        std::remove(settingsPath().c_str());
    }
    steam::LocalStoreClient store(appTestHome() + "store_language.json");
    // The current client and input are remembered because the store below is a local object, which
    // must not stay current after the test.
    steam::StoreClient* previous = steam::StoreClient::getCurrent();
    steam::SteamInput* previousInput = steam::SteamInput::getCurrent();
    steam::StoreClient::setCurrent(&store);
    ::setenv("QUILLMOOR_LANGUAGE", "french", 1);
    SteamManager::getInstance()->init();
    {
        GameSettings settings;
        settings.init();
        EXPECT_EQ(settings.getLanguage(), LanguageFr);
        EXPECT_EQ(settings.getLanguageDialogFolder(), "dialogs/fr/");
        settings.saveSettings();
    }
    {
        // Once the file exists it decides, whatever the store says later.
        GameSettings settings;
        // Another language is set first, so the French result has to come from init and cannot be
        // a value the object already had.
        settings.setLanguage(LanguageSp);
        settings.init();
        EXPECT_EQ(settings.getLanguage(), LanguageFr);
    }
    // The manager goes while its client is still alive and current; the earlier client and input
    // are put back after it.
    SteamManager::destroyInstance();
    ::unsetenv("QUILLMOOR_LANGUAGE");
    steam::StoreClient::setCurrent(previous);
    steam::SteamInput::setCurrent(previousInput);
}

TEST_F(GameSettingsTest, SavedFileRoundTripsEveryField)
{
    {
        // The values differ from the defaults checked in DefaultsOnAFreshFolder, except hardcore,
        // which is false in both. A field missing from the file would therefore come back as its
        // default and fail.
        GameSettings settings;
        settings.init();
        settings.setVolume(30);
        settings.setMusicVolume(20);
        settings.setEffectVolume(10);
        settings.setLanguage(LanguageFr);
        settings.setVibrationOn(false);
        settings.setControllerType(2);
        settings.setGraphicsPreset(0);
        settings.setVSync(false);
        settings.setHardcore(false);
        settings.setHardcoreLiveCount(1);
        settings.setShowDeathCount(true);
        settings.setGameComplite(true);
        settings.setKeyboardControlType(0);
        DebugSettings& debug = settings.getDebugSettings();
        debug.doShowShape = true;
        debug.doShowCenterOfMass = false;
        debug.doShowAABB = true;
        debug.doShowJoint = true;
        debug.doShowPair = true;
        debug.doShowFps = false;
        debug.cameraType = "PLAYER";
        // Goes last, when the other fields have their values, as no saveSettings call follows in
        // this block.
        settings.setWindowMod(1, true);
    }
    // A new object, so what it returns after init was read from the file.
    GameSettings loaded;
    loaded.init();
    EXPECT_EQ(loaded.getVolume(), 30);
    EXPECT_EQ(loaded.getMusicVolume(), 20);
    EXPECT_EQ(loaded.getEffectVolume(), 10);
    EXPECT_EQ(loaded.getWindowMod(), 1);
    EXPECT_FALSE(loaded.isFullScreen());
    EXPECT_EQ(loaded.getLanguage(), LanguageFr);
    EXPECT_EQ(loaded.getLanguageDialogFolder(), "dialogs/fr/");
    EXPECT_FALSE(loaded.isVibrationOn());
    EXPECT_EQ(loaded.getControllerType(), 2);
    EXPECT_EQ(loaded.getGraphicsPreset(), 0);
    // This has no key of its own in the saved state; it follows the graphics preset, where 0 gives
    // false and the default 2 gives true.
    EXPECT_FALSE(loaded.useShaderEffects());
    EXPECT_FALSE(loaded.isVSync());
    EXPECT_FALSE(loaded.isHardcore());
    EXPECT_EQ(loaded.getHardcoreLiveCount(), 1);
    EXPECT_TRUE(loaded.isShowDeathCount());
    EXPECT_TRUE(loaded.isGameComplite());
    EXPECT_EQ(loaded.getKeyboardControlType(), 0);
    const DebugSettings& debug = loaded.getDebugSettings();
    EXPECT_TRUE(debug.doShowShape);
    EXPECT_FALSE(debug.doShowCenterOfMass);
    EXPECT_TRUE(debug.doShowAABB);
    EXPECT_TRUE(debug.doShowJoint);
    EXPECT_TRUE(debug.doShowPair);
    EXPECT_FALSE(debug.doShowFps);
    EXPECT_EQ(debug.cameraType, "PLAYER");
}

TEST_F(GameSettingsTest, SavedStateHasTheGameKeys)
{
    GameSettings settings;
    // save returns a plain pointer, and the caller has to free it.
    std::unique_ptr<ObjectState> record(settings.save());
    const Json::Value state = record->getState();
    // These names are the format of the players' files. Renaming one would leave the value in
    // existing files unread.
    for (const char* key : {"_volume", "_musicVolume", "_effectVolume", "_windowMod", "_language", "_vibrationState",
                            "_controllerType", "_graphicsPreset", "_useVSync", "_isHardcore", "_hardcoreLiveCount",
                            "_showDeathCount", "_isGameComplite", "_keyboardControlType", "_debugSettings"})
        EXPECT_TRUE(state.isMember(key)) << key;
    EXPECT_TRUE(state["_volume"].isUInt());
    EXPECT_TRUE(state["_debugSettings"].isMember("_cameraType"));
    EXPECT_EQ(*record->getKey(), "game_settings");
}

TEST_F(GameSettingsTest, PartialAndOddFiles)
{
    // A stored state with the check it calls for; the checks differ in which fields they look at,
    // hence a function for each row.
    struct Case
    {
        const char* state;
        std::function<void(const GameSettings&)> check;
    };
    const Case cases[] = {
        {R"({"_debugSettings": {"_doShowShape": true}})",
         [](const GameSettings& s) {
             EXPECT_TRUE(s.getDebugSettings().doShowShape);
             // Once the debug group is present, its missing members read as false or empty and not
             // as their defaults, which are true here. Missing members outside the group keep
             // theirs, so the volume stays 100.
             EXPECT_FALSE(s.getDebugSettings().doShowCenterOfMass);
             EXPECT_FALSE(s.getDebugSettings().doShowFps);
             EXPECT_EQ(s.getDebugSettings().cameraType, "");
             EXPECT_EQ(s.getVolume(), 100);
         }},
        {R"({"_isHardcore": true})",
         [](const GameSettings& s) {
             EXPECT_TRUE(s.isHardcore());
             // Hardcore without a stored completion flag counts as a completed game, although the
             // flag's default is false.
             EXPECT_TRUE(s.isGameComplite());
         }},
        {R"({"_isHardcore": true, "_isGameComplite": false})",
         [](const GameSettings& s) {
             EXPECT_TRUE(s.isHardcore());
             // A stored flag wins over that rule, even when it is false.
             EXPECT_FALSE(s.isGameComplite());
         }},
        {R"({"_language": 9})", [](const GameSettings& s) { EXPECT_EQ(s.getLanguage(), LanguageEn); }},
        {R"({"_language": -2, "_musicVolume": 7})",
         [](const GameSettings& s) {
             EXPECT_EQ(s.getLanguage(), LanguageEn);
             EXPECT_EQ(s.getLanguageDialogFolder(), "dialogs/en/");
             // A language out of range falls back alone; the fields beside it are still read.
             EXPECT_EQ(s.getMusicVolume(), 7);
         }},
        {R"({"_language": 0})", [](const GameSettings& s) { EXPECT_EQ(s.getLanguageDialogFolder(), "dialogs/ru/"); }},
        {R"({"_windowMod": 1})", [](const GameSettings& s) { EXPECT_FALSE(s.isFullScreen()); }},
        {R"({"_showDeathCount": 2, "_volume": "loud"})",
         [](const GameSettings& s) {
             EXPECT_TRUE(s.isShowDeathCount());
             // A value of the wrong type reads as 0, which differs from a missing one: that would
             // have kept 100.
             EXPECT_EQ(s.getVolume(), 0);
         }},
        // Numbers no int holds (found by fuzzing: converting them was undefined) read as 0, but a
        // volume reads as its nearest bound; the ones that fit still read, cut to whole numbers.
        {R"({"_controllerType": 1.5e63, "_musicVolume": 3000000000, "_effectVolume": -9223372036854775808,
             "_graphicsPreset": -1e300, "_volume": 42.9, "_keyboardControlType": -2147483648})",
         [](const GameSettings& s) {
             EXPECT_EQ(s.getControllerType(), 0);
             // 3000000000 is above 2147483647, the largest int, yet a volume goes to its nearest
             // bound and not to 0.
             EXPECT_EQ(s.getMusicVolume(), 100);
             EXPECT_EQ(s.getEffectVolume(), 0);
             EXPECT_EQ(s.getGraphicsPreset(), 0);
             EXPECT_EQ(s.getVolume(), 42);
             // The lowest number an int can hold, so it still fits and is read unchanged.
             EXPECT_EQ(s.getKeyboardControlType(), -2147483648);
         }},
    };
    for (const Case& c : cases)
    {
        // Adds the state text to failures, since the checks run inside functions that do not know
        // their row.
        SCOPED_TRACE(c.state);
        writeSettingsState(c.state);
        // Built anew for each row, as a field missing from one state would otherwise keep the
        // value of the row before.
        GameSettings settings;
        settings.init();
        c.check(settings);
    }
}

// A hand-edited volume outside 0 to 100 reads as the nearest bound, with one log line for each.
TEST_F(GameSettingsTest, OutOfRangeVolumesAreClampedAndLogged)
{
    struct Case
    {
        const char* state;
        int volume, music, effects;
        std::vector<std::string> lines;
    };
    // The bounds belong to the range. In the second row the volume 0 adds no line, so two lines
    // are expected for -20 and 101; the third row stores 100, 0 and 37 and expects none.
    const Case cases[] = {
        {R"({"_volume": 5000, "_musicVolume": 50, "_effectVolume": 100})", 100, 50, 100,
         {"GameSettings - _volume 5000 is outside 0 to 100, read as 100"}},
        {R"({"_volume": 0, "_musicVolume": -20, "_effectVolume": 101})", 0, 0, 100,
         {"GameSettings - _musicVolume -20 is outside 0 to 100, read as 0",
          "GameSettings - _effectVolume 101 is outside 0 to 100, read as 100"}},
        {R"({"_volume": 100, "_musicVolume": 0, "_effectVolume": 37})", 100, 0, 37, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        writeSettingsState(c.state);
        GameSettings settings;
        // The log text grows through the whole run. Its length before init marks where the new
        // part starts.
        const size_t before = Logger::getInstance()->getText().size();
        settings.init();
        const std::string logged = Logger::getInstance()->getText().substr(before);
        EXPECT_EQ(settings.getVolume(), c.volume);
        EXPECT_EQ(settings.getMusicVolume(), c.music);
        EXPECT_EQ(settings.getEffectVolume(), c.effects);
        size_t volumeLines = 0;
        // Counts the messages, so one that no row lists is noticed too. Each search starts one
        // character after the last hit to move on.
        for (size_t at = logged.find(" is outside 0 to 100"); at != std::string::npos;
             at = logged.find(" is outside 0 to 100", at + 1))
            ++volumeLines;
        EXPECT_EQ(volumeLines, c.lines.size()) << logged;
        // The arrow follows the message in the log. Including it pins the end of the text, so
        // "read as 10" could not pass for "read as 100".
        for (const std::string& line : c.lines)
            EXPECT_NE(logged.find(line + "-->"), std::string::npos) << line << "\n" << logged;
    }
}

TEST_F(GameSettingsTest, UnreadableFileKeepsDefaultsAndEnglish)
{
    // The space after the second escape matters: without it the letters d, e and f would be taken
    // as further hex digits.
    writeFileBytes(settingsPath(), "\x13\x37 definitely not a settings file");
    GameSettings settings;
    settings.init();
    EXPECT_EQ(settings.getLanguage(), LanguageEn);
    EXPECT_EQ(settings.getVolume(), 100);
}

TEST_F(GameSettingsTest, KeyboardSchemeGoesToTheInputHook)
{
    std::vector<int> applied;
    // Installed before the object exists, so no call made during its creation or init is missed.
    GameSettings::setKeyboardSchemeApplier([&applied](int scheme) { applied.push_back(scheme); });
    writeSettingsState(R"({"_keyboardControlType": 7})");
    GameSettings settings;
    settings.init();
    // The hook first receives the default 1. The stored 7 then arrives as 0, not as 7.
    const std::vector<int> expected = {1, 0};
    EXPECT_EQ(applied, expected);
}

TEST_F(GameSettingsTest, ControllerIndicatorCallback)
{
    GameSettings settings;
    settings.showControllerTypeIndicator(1); // nothing installed: nothing happens

    std::vector<std::pair<int, engine::Node*>> shown;
    int built = 0;
    // The builder receives two nodes and returns the function that later shows the indicator. Both
    // functions write into locals of this test through references.
    GameSettings::setControllerTypeIndicatorBuilder([&](engine::Node*, engine::Node*) {
        ++built;
        return GameSettings::ControllerTypeIndicator(
            [&shown](int type, engine::Node* parent) { shown.emplace_back(type, parent); });
    });
    engine::Node* parent = engine::Node::create();
    // Keeps the node alive for the whole test; the release at the end gives this reference back.
    parent->retain();
    settings.setControllerTypeIndicator(parent);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(settings.getIndicatorParent(), parent);
    settings.showControllerTypeIndicator(2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, 2);
    EXPECT_EQ(shown[0].second, parent);

    settings.clearControllerTypeIndicator();
    settings.showControllerTypeIndicator(0);
    // After the clear the installed function is no longer called, so the list still holds the
    // single earlier entry.
    EXPECT_EQ(shown.size(), 1u);
    // The builder is static and refers to locals, so it has to be taken out before they go.
    GameSettings::setControllerTypeIndicatorBuilder(nullptr);
    parent->release();
}

TEST_F(GameSettingsTest, DefaultControllerIndicatorShowsTheIconOfTheType)
{
    // Two small icons in a folder searched before the resources.
    const std::string root = appTestHome() + "indicator/";
    const std::string icons = root + "textures/controllers_item/";
    std::system(("mkdir -p '" + icons + "'").c_str());
    // 64 bytes: 4 by 4 pixels with four bytes each.
    const std::vector<unsigned char> pixels(4 * 4 * 4, 255);
    for (const char* name : {"gamepad.png", "keyboard.png"})
    {
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(pixels.data(), ssize_t(pixels.size()), 4, 4, 4));
        ASSERT_TRUE(image.saveToFile(icons + name));
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Remembered so that the temporary folder can be taken out of the shared search again.
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    files->addSearchPath(root, true);

    // With no builder installed, the settings make their own icons, and that is the behaviour
    // tested here.
    GameSettings::setControllerTypeIndicatorBuilder(nullptr);
    GameSettings settings;
    engine::Node* parent = engine::Node::create();
    parent->retain();
    settings.setControllerTypeIndicator(parent);
    // The icons are loaded by the call above, so the paths can go back at once, before an
    // assertion that could end the test early.
    files->setSearchPaths(searchPaths);
    ASSERT_EQ(parent->getChildrenCount(), 2);
    engine::Node* keyboard = parent->getChildren().at(0);
    engine::Node* gamepad = parent->getChildren().at(1);
    for (engine::Node* icon : {keyboard, gamepad})
    {
        // Both icons start invisible; showing a type raises the opacity of one of them.
        EXPECT_EQ(icon->getOpacity(), 0);
        EXPECT_EQ(icon->getLocalZOrder(), 99);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.3f);
    }
    // Type 0 belongs to the keyboard, 1 and 2 to the gamepad. Going back to 0 in between checks
    // that the icon shown before is hidden again.
    const std::pair<int, engine::Node*> shownFor[] = {{0, keyboard}, {1, gamepad}, {0, keyboard}, {2, gamepad}};
    for (const auto& row : shownFor)
    {
        settings.showControllerTypeIndicator(row.first);
        EXPECT_EQ(row.second->getOpacity(), 255) << row.first;
        EXPECT_EQ((row.second == keyboard ? gamepad : keyboard)->getOpacity(), 0) << row.first;
    }
    // The icons outlive a parent that goes before the indicator is cleared.
    parent->removeAllChildren();
    parent->release();
    settings.showControllerTypeIndicator(1);
    settings.clearControllerTypeIndicator();
}

TEST_F(GameSettingsTest, WindowModeAndVSyncReachTheView)
{
    GameSettings settings;
    // No view yet (as at launch): only the flags change.
    settings.setWindowMod(1, false);
    EXPECT_FALSE(settings.isFullScreen());

    engine::GLView view;
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(&view);
    director->setWinSize(engine::Size(1280.0f, 720.0f));

    // Mode 0 is full screen and mode 1 a window, and with a view present the call changes the view
    // as well as the flag.
    settings.setWindowMod(0, false);
    EXPECT_TRUE(view.isFullscreen());
    EXPECT_TRUE(settings.isFullScreen());
    settings.setWindowMod(1, false);
    EXPECT_FALSE(view.isFullscreen());
    EXPECT_EQ(view.getFrameSize(), engine::Size(1280.0f, 720.0f));

    writeSettingsState(R"({"_useVSync": false})");
    settings.init();
    // init must pass the stored value on to the view, not just keep it in the settings.
    EXPECT_FALSE(view.isVSync());
    settings.setVSync(true);
    EXPECT_TRUE(view.isVSync());

    // The director is left without a view because this one lives on the stack of the test.
    director->setOpenGLView(nullptr);
}
} // namespace gamesettingstest
