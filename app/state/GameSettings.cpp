/*
 * Keeps the player's settings in one lazily created instance and carries them between memory, a
 * JSON record and the window. init fills the language tables, loads the stored state and then
 * applies the keyboard scheme; save and load translate the fields to and from the record under
 * matching keys. Values read from a record pass through the read helpers, which turn wrong types
 * and out-of-range numbers into usable ones. Window mode and vertical sync also go to the current
 * view, if there is one. The keyboard scheme and the controller icons are driven through callbacks
 * that other code installs.
 */
#include "app/state/GameSettings.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "app/store/StoreLanguage.h"
#include "app/state/ObjectState.h"

#include "engine/math/Size.h"

#include "engine/base/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/GLView.h"

#include <memory>
#include <utility>

namespace
{
GameSettings* s_instance = nullptr;
// Both callbacks live outside the instance, so they can be installed before it exists and survive
// destroyInstance. The constructor already calls the scheme applier, so one installed later misses
// that first call.
GameSettings::KeyboardSchemeApplier s_keyboardSchemeApplier;
GameSettings::ControllerTypeIndicatorBuilder s_indicatorBuilder;

const char* const kDefaultFont = "fonts/Lumberjack.otf";

// A plain range check: each id from LanguageRu to LanguageCh counts as known, so a language added
// outside that range would be replaced by English in setLanguage.
bool isKnownLanguage(int language)
{
    return language >= LanguageRu && language <= LanguageCh;
}

// The icon of the active controller type until the input code installs its own body:
// the keyboard for type 0, the gamepad for types 1 and 2, the other icon hidden.
GameSettings::ControllerTypeIndicator defaultControllerTypeIndicator(engine::Sprite* keyboard, engine::Sprite* gamepad)
{
    // The callback keeps the icons alive even when their parent goes before it is cleared.
    struct Icons
    {
        Icons(engine::Sprite* k, engine::Sprite* g)
            : keyboard(k)
            , gamepad(g)
        {
            if (keyboard)
                keyboard->retain();
            if (gamepad)
                gamepad->retain();
        }
        ~Icons()
        {
            if (keyboard)
                keyboard->release();
            if (gamepad)
                gamepad->release();
        }
        // A copy would release the same sprites a second time.
        Icons(const Icons&) = delete;
        Icons& operator=(const Icons&) = delete;

        engine::Sprite* keyboard;
        engine::Sprite* gamepad;
    };
    // Copies of the returned callback share this one holder, so each icon is retained once and
    // released when the last copy goes.
    auto icons = std::make_shared<Icons>(keyboard, gamepad);
    return [icons](int controllerType, engine::Node*) {
        engine::Sprite* shown = nullptr;
        if (controllerType == 0)
            shown = icons->keyboard;
        else if (controllerType == 1 || controllerType == 2)
            shown = icons->gamepad;
        // A type other than 0, 1 or 2, or one whose icon is null, leaves both icons as they were.
        if (!shown)
            return;
        for (engine::Sprite* icon : {icons->keyboard, icons->gamepad})
            if (icon)
                icon->setOpacity(icon == shown ? 255 : 0);
    };
}

// Null before the window exists (the settings load at launch) and in headless runs.
engine::GLView* currentView()
{
    engine::Director* director = engine::Director::getInstance();
    return director ? director->getOpenGLView() : nullptr;
}
} // namespace

GameSettings* GameSettings::getInstance()
{
    // Creation only runs the constructor; the tables, the stored state and saving need a separate
    // call to init.
    if (!s_instance)
        s_instance = new GameSettings();
    return s_instance;
}

void GameSettings::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void GameSettings::setKeyboardSchemeApplier(KeyboardSchemeApplier applier)
{
    s_keyboardSchemeApplier = std::move(applier);
}

void GameSettings::setControllerTypeIndicatorBuilder(ControllerTypeIndicatorBuilder builder)
{
    s_indicatorBuilder = std::move(builder);
}

// Codes without a case of their own, such as 3 or 6, give English.
int GameSettings::languageFromStoreCode(int storeCode)
{
    switch (storeCode)
    {
    case 1: return LanguageCh;
    case 2: return LanguageFr;
    case 4: return LanguageGe;
    case 5: return LanguageSp;
    case 7: return LanguageRu;
    default: return LanguageEn;
    }
}

GameSettings::GameSettings()
{
    // Scheme 1 applies until init has read the stored choice and calls applyKeyboardScheme.
    if (s_keyboardSchemeApplier)
        s_keyboardSchemeApplier(1);
}

GameSettings::~GameSettings()
{
    // The storage was given a pointer to this object, so it goes first, while the other members
    // still exist.
    _storage.reset();
    // Covers an instance deleted directly instead of through destroyInstance: the next getInstance
    // then creates a new one instead of returning a dangling pointer.
    if (s_instance == this)
        s_instance = nullptr;
}

void GameSettings::init()
{
    _dialogFolders = {
        {LanguageRu, "dialogs/ru/"}, {LanguageEn, "dialogs/en/"}, {LanguageGe, "dialogs/ge/"},
        {LanguageKg, "dialogs/kg/"}, {LanguageFr, "dialogs/fr/"}, {LanguageSp, "dialogs/sp/"},
        {LanguageCh, "dialogs/ch/"},
    };
    _fonts = {
        {LanguageRu, kDefaultFont}, {LanguageEn, kDefaultFont}, {LanguageGe, kDefaultFont},
        {LanguageKg, kDefaultFont}, {LanguageFr, kDefaultFont}, {LanguageSp, kDefaultFont},
        {LanguageCh, "fonts/chinesFont.ttf"},
    };

    _storage = std::make_unique<StateFileStorage>(this);
    // The store's language is used only when the storage reports that nothing was loaded;
    // otherwise the player's saved choice stands.
    if (!_storage->load())
        _language = languageFromStoreCode(storeLanguageCode());

    // Has to follow the load, which only stores the keyboard type and does not apply it.
    applyKeyboardScheme();
}

// Until this has run, getResolutionPreset gives 0 by 0 for both of these modes.
void GameSettings::fillResolutionPresets()
{
    _resolutionPresets[ResolutionFullHd] = PresetSize{1920.0f, 1080.0f};
    _resolutionPresets[ResolutionHd] = PresetSize{1280.0f, 720.0f};
}

const std::string& GameSettings::getStateKey()
{
    return _stateKey;
}

// The keys, misspelled ones included, must stay equal to those load looks up, or existing saves
// lose the value. The full-screen flag is not written, because setWindowMod derives it from the
// mode.
ObjectState* GameSettings::save()
{
    Json::Value state(Json::objectValue);
    state["_volume"] = Json::UInt(_volume);
    state["_musicVolume"] = Json::UInt(_musicVolume);
    state["_effectVolume"] = Json::UInt(_effectVolume);
    state["_windowMod"] = _windowMod;
    state["_language"] = _language;
    state["_vibrationState"] = _vibrationOn;
    state["_controllerType"] = _controllerType;
    state["_graphicsPreset"] = _graphicsPreset;
    state["_useVSync"] = _useVSync;
    state["_isHardcore"] = _isHardcore;
    state["_hardcoreLiveCount"] = _hardcoreLiveCount;
    state["_showDeathCount"] = _showDeathCount;
    state["_isGameComplite"] = _isGameComplite;
    state["_keyboardControlType"] = _keyboardControlType;

    Json::Value debug(Json::objectValue);
    debug["_doShowShape"] = _debugSettings.doShowShape;
    debug["_doShowAABB"] = _debugSettings.doShowAABB;
    debug["_doShowCenterOfMass"] = _debugSettings.doShowCenterOfMass;
    debug["_doShowJoint"] = _debugSettings.doShowJoint;
    debug["_doShowPair"] = _debugSettings.doShowPair;
    debug["_doShowFps"] = _debugSettings.doShowFps;
    debug["_cameraType"] = _debugSettings.cameraType;
    state["_debugSettings"] = debug;

    return new ObjectState(state, &_stateKey);
}

namespace
{
// Values in a hand-edited file may have any type; a wrong one reads as the type's zero, and so
// does a number no int holds (converting it would be undefined).
int readInt(const Json::Value& value)
{
    // Null and booleans convert too, giving 0 and 0 or 1, and a fraction is cut: 3.7 reads as 3.
    if (value.isConvertibleTo(Json::intValue))
        return value.asInt();
    // Only numbers are logged: 3000000000 reads as 0 with a message, a string as 0 without one.
    if (value.isNumeric())
        Logger::getInstance()->log("GameSettings - number out of range, read as 0: " + value.asString());
    return 0;
}

// A volume is a percentage: an edited file's value outside it reads as the nearest bound, so a
// stray 5000 never plays a bus at fifty times full scale.
int readVolume(const char* name, const Json::Value& value)
{
    if (!value.isNumeric())
        return readInt(value);
    const double percent = value.asDouble();
    // Fractions inside the range are cut, so 99.9 becomes 99. Below, -5 becomes 0 and 5000 becomes
    // 100, each with a log line.
    if (percent >= 0.0 && percent <= 100.0)
        return static_cast<int>(percent);
    const int clamped = percent < 0.0 ? 0 : 100;
    Logger::getInstance()->log(std::string("GameSettings - ") + name + " " + value.asString() +
                               " is outside 0 to 100, read as " + std::to_string(clamped));
    return clamped;
}

// Any number but zero is true, 0.5 included. Strings are false whatever they say, even "true".
bool readBool(const Json::Value& value)
{
    if (value.isBool())
        return value.asBool();
    if (value.isNumeric())
        return value.asDouble() != 0.0;
    return false;
}

std::string readString(const Json::Value& value)
{
    return value.isString() ? value.asString() : std::string();
}
} // namespace

// Returns false, with nothing changed, only for a null record or a state that is not an object. A
// key absent from the record leaves its setting at the current value, so older or partial records
// load on top of the defaults.
bool GameSettings::load(ObjectState* record)
{
    if (!record)
        return false;
    const Json::Value state = record->getState();
    if (!state.isObject())
        return false;

    if (state.isMember("_volume"))
        _volume = readVolume("_volume", state["_volume"]);
    if (state.isMember("_musicVolume"))
        _musicVolume = readVolume("_musicVolume", state["_musicVolume"]);
    if (state.isMember("_effectVolume"))
        _effectVolume = readVolume("_effectVolume", state["_effectVolume"]);
    // Passing false keeps the load from writing the settings back while they are only partly read.
    // The window still switches at once if a view exists.
    if (state.isMember("_windowMod"))
        setWindowMod(readInt(state["_windowMod"]), false);
    // Goes through setLanguage so that an unknown id in the record ends as English.
    if (state.isMember("_language"))
        setLanguage(readInt(state["_language"]));
    if (state.isMember("_vibrationState"))
        _vibrationOn = readBool(state["_vibrationState"]);
    if (state.isMember("_controllerType"))
        _controllerType = readInt(state["_controllerType"]);
    if (state.isMember("_graphicsPreset"))
        _graphicsPreset = readInt(state["_graphicsPreset"]);
    if (state.isMember("_useVSync"))
    {
        _useVSync = readBool(state["_useVSync"]);
        applyVSyncToView();
    }
    if (state.isMember("_isHardcore"))
    {
        _isHardcore = readBool(state["_isHardcore"]);
        // Saves of older versions knew only the hardcore flag: finishing hardcore meant finishing the game.
        if (_isHardcore)
            _isGameComplite = true;
    }
    if (state.isMember("_hardcoreLiveCount"))
        _hardcoreLiveCount = readInt(state["_hardcoreLiveCount"]);
    // Saved as written by save but read as a number, so both true and a count such as 3 turn the
    // display on.
    if (state.isMember("_showDeathCount"))
        _showDeathCount = readInt(state["_showDeathCount"]) != 0;
    if (state.isMember("_debugSettings"))
    {
        const Json::Value& debug = state["_debugSettings"];
        // The lambda returns references, so the empty value must outlive its calls. Unlike the
        // keys above, a debug entry missing inside the block resets its flag to false or its text
        // to empty, and so does a block that is not an object.
        const Json::Value none;
        auto member = [&](const char* name) -> const Json::Value& {
            return debug.isObject() && debug.isMember(name) ? debug[name] : none;
        };
        _debugSettings.doShowShape = readBool(member("_doShowShape"));
        _debugSettings.doShowAABB = readBool(member("_doShowAABB"));
        _debugSettings.doShowCenterOfMass = readBool(member("_doShowCenterOfMass"));
        _debugSettings.doShowJoint = readBool(member("_doShowJoint"));
        _debugSettings.doShowPair = readBool(member("_doShowPair"));
        _debugSettings.doShowFps = readBool(member("_doShowFps"));
        _debugSettings.cameraType = readString(member("_cameraType"));
    }
    // Read after the hardcore flag so that the record's own value wins: hardcore true with this
    // key false ends as not complete. Only a record without the key keeps the conclusion drawn
    // from hardcore.
    if (state.isMember("_isGameComplite"))
        _isGameComplite = readInt(state["_isGameComplite"]) != 0;
    if (state.isMember("_keyboardControlType"))
        _keyboardControlType = readInt(state["_keyboardControlType"]);
    return true;
}

// The stored language is always a known one after this call, because an unknown id is logged and
// replaced by English. Nothing is saved here; that takes saveSettings.
void GameSettings::setLanguage(int language)
{
    if (!isKnownLanguage(language))
    {
        Logger::getInstance()->log("GameSettings - unknown language " + std::to_string(language) + ", using english");
        language = LanguageEn;
    }
    _language = language;
}

void GameSettings::setWindowMod(int mode, bool save)
{
    _windowMod = mode;
    // Mode 0 is full screen and every other number is windowed.
    _fullScreen = (mode == 0);
    // Without a view only the fields change, and nothing here applies the mode once a window
    // appears.
    if (engine::GLView* view = currentView())
    {
        if (_fullScreen)
        {
            view->setFullscreen();
        }
        else
        {
            // The window takes the director's current size, cut to whole numbers, not the chosen
            // resolution preset.
            const engine::Size size = engine::Director::getInstance()->getWinSize();
            view->setWindowed(static_cast<int>(size.width), static_cast<int>(size.height));
        }
    }
    if (save)
        saveSettings();
}

void GameSettings::saveSettings()
{
    // Before init there is no storage, and the call does nothing.
    if (_storage)
        _storage->save();
}

// Takes effect on the view at once but is not written to disk until saveSettings.
void GameSettings::setVSync(bool on)
{
    _useVSync = on;
    applyVSyncToView();
}

void GameSettings::applyVSyncToView()
{
    if (engine::GLView* view = currentView())
        view->setVSync(_useVSync);
}

std::string GameSettings::getLanguageDialogFolder() const
{
    auto found = _dialogFolders.find(_language);
    if (found == _dialogFolders.end())
        found = _dialogFolders.find(LanguageEn);
    // The literal path serves a call made before init, when the table is still empty and even
    // English is not found.
    return found == _dialogFolders.end() ? std::string("dialogs/en/") : found->second;
}

std::string GameSettings::getLanguageFont() const
{
    return getFont(_language);
}

// A language without an entry, or any language before init, gets the default font.
std::string GameSettings::getFont(int language) const
{
    auto found = _fonts.find(language);
    return found == _fonts.end() ? getDefaultFont() : found->second;
}

std::string GameSettings::getDefaultFont()
{
    return kDefaultFont;
}

void GameSettings::applyKeyboardScheme()
{
    // Only 1 selects scheme 1; any other stored value, such as 2 from an edited file, selects
    // scheme 0.
    if (s_keyboardSchemeApplier)
        s_keyboardSchemeApplier(_keyboardControlType == 1 ? 1 : 0);
}

void GameSettings::setControllerTypeIndicator(engine::Node* parent)
{
    // Stored before the null check, so passing null forgets the parent while an indicator built
    // earlier stays installed.
    _indicatorParent = parent;
    if (!parent)
        return;
    engine::Sprite* gamepad = engine::Sprite::create("textures/controllers_item/gamepad.png");
    engine::Sprite* keyboard = engine::Sprite::create("textures/controllers_item/keyboard.png");
    for (engine::Sprite* icon : {keyboard, gamepad})
    {
        // An icon that could not be created is skipped here and still passed on as null, so an
        // installed builder must accept null sprites.
        if (!icon)
            continue;
        icon->setScale(0.3f);
        icon->setLocalZOrder(99);
        // Both icons start invisible; showControllerTypeIndicator has to be called before one
        // appears.
        icon->setOpacity(0);
        parent->addChild(icon);
    }
    _controllerTypeIndicator = s_indicatorBuilder ? s_indicatorBuilder(keyboard, gamepad)
                                                  : defaultControllerTypeIndicator(keyboard, gamepad);
}

void GameSettings::clearControllerTypeIndicator()
{
    // Dropping the callback also drops the references the default body holds on its icons. The
    // sprites are not removed from their parent here.
    _controllerTypeIndicator = nullptr;
}

void GameSettings::showControllerTypeIndicator(int controllerType)
{
    // Does nothing until setControllerTypeIndicator has built a callback. The parent is handed
    // over as a plain pointer, so it must still exist if the callback uses it.
    if (_controllerTypeIndicator)
        _controllerTypeIndicator(controllerType, _indicatorParent);
}

engine::Size GameSettings::getResolutionPreset(int mode) const
{
    // The custom mode has no table entry and follows the latest setCustomSize. A mode found in
    // neither place gives 0 by 0, which callers have to expect.
    if (mode == ResolutionCustom)
        return getCustomSize();
    auto found = _resolutionPresets.find(mode);
    if (found == _resolutionPresets.end())
        return engine::Size(0.0f, 0.0f);
    return engine::Size(found->second.width, found->second.height);
}

engine::Size GameSettings::getResolutionSize() const
{
    return getResolutionPreset(_resolutionMode);
}

engine::Size GameSettings::getCustomSize() const
{
    return engine::Size(_customSize.width, _customSize.height);
}

// Only stores the size: the resolution mode is unchanged and no window is resized.
// getResolutionSize returns it only while the mode is ResolutionCustom.
void GameSettings::setCustomSize(float width, float height)
{
    _customSize = PresetSize{width, height};
}
