#pragma once

#include "engine/math/Size.h"
#include "app/state/IStateble.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine
{
class Layer;
class Node;
}

class StateFileStorage;

/// Where the game's files come from.
enum ResourceMode
{
    ResourceModeLoose = 0,    ///< "-lr": every file loose from disk
    ResourceModeArchives = 1, ///< "-rp" (default): the .pak archives
    ResourceModeLogoOnly = 2, ///< "-rpzip": only the logo archive, the rest loose
};

/// Window size presets.
enum ResolutionMode
{
    ResolutionFullHd = 0, ///< 1920 x 1080, "-fullhd"
    ResolutionHd = 1,     ///< 1280 x 720, "-hd" (default)
    ResolutionCustom = 2, ///< the custom size, "-customResolution"
};

/// Languages with their own dialog folder and font.
enum LanguageId
{
    LanguageRu = 0,
    LanguageEn = 1, ///< the default
    LanguageGe = 2,
    LanguageKg = 3,
    LanguageFr = 4,
    LanguageSp = 5,
    LanguageCh = 6,
};

/// The developer tools' display switches, saved under "_debugSettings".
struct DebugSettings
{
    bool doShowShape = false;
    bool doShowCenterOfMass = true;
    bool doShowAABB = false;
    bool doShowJoint = false;
    bool doShowPair = false;
    bool doShowFps = true;
    std::string cameraType = "MOUSE";
};

// The process-wide settings: the player's options (saved), the start-up switches and
// fixed values the rest of the game reads, the language tables and the controller icon hook.
class GameSettings final : public IStateble
{
public:
    /// Shows the icon of the active controller type (input's ControllerType as int) under a parent.
    using ControllerTypeIndicator = std::function<void(int controllerType, engine::Node* parent)>;
    /// Builds the indicator's body from its two icon sprites; filled by the input code. Without
    /// one, the indicator shows the keyboard icon for type 0 and the gamepad icon for 1 and 2.
    using ControllerTypeIndicatorBuilder =
        std::function<ControllerTypeIndicator(engine::Node* keyboardIcon, engine::Node* gamepadIcon)>;
    /// Clears the action key tables and fills keyboard scheme 0 or 1 and the pad keys; filled by the input code.
    using KeyboardSchemeApplier = std::function<void(int scheme)>;
    /// Told the new value when "_showDeathCount" changes; the running level's HUD listens.
    using ShowDeathCountCallback = std::function<void(bool show)>;

    /// Created on first use (the first call comes from the main thread at launch).
    static GameSettings* getInstance();
    static void destroyInstance();

    static void setKeyboardSchemeApplier(KeyboardSchemeApplier applier);
    static void setControllerTypeIndicatorBuilder(ControllerTypeIndicatorBuilder builder);
    /// The settings language for the store's language code (at first start).
    static int languageFromStoreCode(int storeCode);

    GameSettings();
    ~GameSettings() override;
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    /// Language tables, then the settings file (or the store's language on first start), then the keyboard scheme.
    void init();
    void fillResolutionPresets();

    // IStateble
    const std::string& getStateKey() override;
    ObjectState* save() override;
    bool load(ObjectState* state) override;
    bool isStateSaved() override { return true; }
    bool hasPhysicsState() override { return false; }

    /// Mode 0 full screen, 1 window; applied to the view when there is one; saved when asked.
    void setWindowMod(int mode, bool save);
    int getWindowMod() const { return _windowMod; }
    bool isFullScreen() const { return _fullScreen; }

    /// Saves through the settings storage (when it exists).
    void saveSettings();
    StateFileStorage* getStorage() const { return _storage.get(); }

    std::string getLanguageDialogFolder() const;
    std::string getLanguageFont() const;
    std::string getFont(int language) const;
    static std::string getDefaultFont();
    std::string getMenuFont() const { return _menuFont; }
    std::string getVersion() const { return _version; }
    void setVersion(const std::string& version) { _version = version; }
    int getLanguage() const { return _language; }
    void setLanguage(int language);

    bool useShaderEffects() const { return _graphicsPreset != 0; }

    void setControllerTypeIndicator(engine::Node* parent);
    void clearControllerTypeIndicator();
    /// Runs the indicator (when set) for a new controller type; the input code calls it before setControllerType.
    void showControllerTypeIndicator(int controllerType);
    engine::Node* getIndicatorParent() const { return _indicatorParent; }

    /// Applies keyboard scheme 1 for 1 and scheme 0 for anything else to the action key tables.
    void applyKeyboardScheme();

    int getPixelsPerMeter() const { return _pixelsPerMeter; }
    int getFrameRate() const { return _frameRate; }

    bool isShowFps() const { return _showFps; }
    void setShowFps(bool show) { _showFps = show; }
    bool isDebugMode() const { return _debugMode; }
    void setDebugMode(bool debug) { _debugMode = debug; }
    int getResourceMode() const { return _resourceMode; }
    void setResourceMode(int mode) { _resourceMode = mode; }

    int getVolume() const { return _volume; }
    void setVolume(int percent) { _volume = percent; }
    int getMusicVolume() const { return _musicVolume; }
    void setMusicVolume(int percent) { _musicVolume = percent; }
    int getEffectVolume() const { return _effectVolume; }
    void setEffectVolume(int percent) { _effectVolume = percent; }

    DebugSettings& getDebugSettings() { return _debugSettings; }
    const DebugSettings& getDebugSettings() const { return _debugSettings; }

    bool isVibrationOn() const { return _vibrationOn; }
    void setVibrationOn(bool on) { _vibrationOn = on; }
    bool isSilentAudio() const { return _silentAudio; }
    void setSilentAudio(bool silent) { _silentAudio = silent; }

    int getResolutionMode() const { return _resolutionMode; }
    void setResolutionMode(int mode) { _resolutionMode = mode; }
    /// Preset size of a resolution mode (zero when there is none; the custom mode gives the custom size).
    engine::Size getResolutionPreset(int mode) const;
    /// The window size of the current resolution mode.
    engine::Size getResolutionSize() const;
    engine::Size getCustomSize() const;
    void setCustomSize(float width, float height);

    int getControllerType() const { return _controllerType; }
    void setControllerType(int type) { _controllerType = type; }
    int getGraphicsPreset() const { return _graphicsPreset; }
    void setGraphicsPreset(int preset) { _graphicsPreset = preset; }
    bool isVSync() const { return _useVSync; }
    /// Stores the flag and switches the view's vertical sync when there is a view.
    void setVSync(bool on);

    engine::Layer* getCurrentShaderLayer() const { return _currentShaderLayer; }
    void setCurrentShaderLayer(engine::Layer* layer) { _currentShaderLayer = layer; }

    bool isHardcore() const { return _isHardcore; }
    void setHardcore(bool on) { _isHardcore = on; }
    int getHardcoreLiveCount() const { return _hardcoreLiveCount; }
    void setHardcoreLiveCount(int lives) { _hardcoreLiveCount = lives; }
    bool isShowDeathCount() const { return _showDeathCount; }
    void setShowDeathCount(bool show)
    {
        const bool changed = show != _showDeathCount;
        _showDeathCount = show;
        if (changed && _showDeathCountCallback)
            _showDeathCountCallback(show);
    }
    /// Replaces the earlier callback; an empty one stops the calls.
    void setShowDeathCountCallback(ShowDeathCountCallback callback) { _showDeathCountCallback = std::move(callback); }
    bool isGameComplite() const { return _isGameComplite; }
    void setGameComplite(bool complete) { _isGameComplite = complete; }
    int getKeyboardControlType() const { return _keyboardControlType; }
    void setKeyboardControlType(int scheme) { _keyboardControlType = scheme; }

private:
    struct PresetSize
    {
        float width = 0.0f;
        float height = 0.0f;
    };

    void applyVSyncToView();

    ControllerTypeIndicator _controllerTypeIndicator;
    const int _pixelsPerMeter = 20;
    const int _frameRate = 60;
    bool _fullScreen = true;
    bool _showFps = false;
    bool _debugMode = false;
    int _resourceMode = ResourceModeArchives;
    std::unique_ptr<StateFileStorage> _storage;
    int _volume = 100;
    int _musicVolume = 50;
    int _effectVolume = 100;
    int _windowMod = 0;
    int _language = LanguageEn;
    std::string _menuFont = "Impact.ttf";
    std::map<int, std::string> _dialogFolders;
    std::map<int, std::string> _fonts;
    DebugSettings _debugSettings;
    bool _vibrationOn = true;
    bool _silentAudio = false;
    std::map<int, PresetSize> _resolutionPresets;
    int _resolutionMode = ResolutionHd;
    PresetSize _customSize{1920.0f, 1080.0f};
    int _controllerType = 0;
    std::string _version;
    int _graphicsPreset = 2;
    bool _useVSync = true;
    engine::Layer* _currentShaderLayer = nullptr;
    engine::Node* _indicatorParent = nullptr;
    std::string _stateKey = "game_settings";
    bool _isHardcore = false;
    int _hardcoreLiveCount = 3;
    bool _showDeathCount = false;
    ShowDeathCountCallback _showDeathCountCallback;
    bool _isGameComplite = false;
    int _keyboardControlType = 1;
};
