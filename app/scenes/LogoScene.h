#pragma once

#include "engine/nodes/Scene.h"
#include "input/ControllerKeyEventListener.h"

#include <atomic>
#include <functional>
#include <memory>

namespace engine
{
class Label;
class LayerColor;
class Sprite;
}

namespace skeleton
{
class SkeletonAnimation;
}

class BaseSound;
class BaseSceneInfo;
class ThreadPool;

/// Where the logo scene stands; no state goes back.
enum LogoSceneState
{
    LogoLoading = 0,       ///< the background loading runs; "Loading" loops
    LogoOpening = 1,       ///< the opening animation "Start" plays
    LogoCreated = 2,       ///< set at the start of init
    LogoFinishing = 3,     ///< loading is over; "Finish" loops and the continue text fades in
    LogoWaitingForKey = 4, ///< any key leaves
    LogoLeaving = 5,       ///< the flash and the gamepad hint run, then the scene changes
};

// The first scene of the process: the maker's logo and jingle while the rest of the resources
// load in the background, then "press any key", a white flash, a hint that a gamepad suits the
// game best, and the change to the main menu (the developer level list under "-dl").
class LogoScene final : public engine::Scene, public ControllerKeyEventListener
{
public:
    using LoadCallback = std::function<bool()>;

    /// Null when init fails.
    static LogoScene* create(LoadCallback loadCallback);

    ~LogoScene() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    /// Only presses count; always false so other listeners see the key too.
    bool onKeyEvent(ControllerKeyEvent* event) override;

    int getState() const { return _state.load(); }
    bool isLoaded() const { return _loaded.load(); }
    skeleton::SkeletonAnimation* getLogo() const { return _logo; }
    engine::Label* getContinueLabel() const { return _continueLabel; }
    engine::Label* getHintLabel() const { return _hintLabel; }
    engine::Sprite* getGamepadPicture() const { return _gamepadPicture; }
    engine::LayerColor* getFlashLayer() const { return _flashLayer; }

    /// Seconds the gamepad hint stays: 4, or 0.5 under "-dl".
    static float hintDisplayTime();
    /// The first scene's entry: the developer level list under "-dl" when there is one, else the
    /// main menu.
    static BaseSceneInfo* firstSceneInfo();

private:
    LogoScene();

    void createLogoAnimation();
    void createContinueLabel();
    void createGamepadHint();
    void startLoading();
    void showContinue();
    void leaveLogo();
    void hideLogo(float duration);
    void showGamepadHint();
    void goToFirstScene();

    skeleton::SkeletonAnimation* _logo = nullptr;
    std::atomic<int> _state{LogoCreated};
    LoadCallback _loadCallback;
    std::unique_ptr<ThreadPool> _pool;
    std::atomic<bool> _loaded{false};
    BaseSound* _jingle = nullptr;
    engine::Label* _continueLabel = nullptr;
    engine::Label* _hintLabel = nullptr;
    engine::Sprite* _gamepadPicture = nullptr;
    engine::LayerColor* _flashLayer = nullptr;
    bool _listening = false;
};
