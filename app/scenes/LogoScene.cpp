/*
 * Plays the logo while a load callback runs, then waits for a key and leads on to the first real
 * scene. _state orders everything: the opening animation's end starts the load on a worker,
 * update() notices the finished load on the main thread, and a key counts only once the continue
 * text has faded in. From there a chain of timed actions takes over, flash, hidden logo, gamepad
 * hint and scene switch, each leading to the next. The logo, the gamepad picture and the labels
 * may be missing; the chain then waits on the scene itself with the same delays.
 */
#include "app/scenes/LogoScene.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "media/sound/SoundResourceList.h"
#include "app/scenes/SceneChanges.h"
#include "app/services/Logger.h"
#include "app/services/ThreadPool.h"
#include "app/startup/StartupResources.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/math/Color4B.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "platform/skeleton/Slot.h"
#include "ui/debug/DebugMenuList.h"
#include "text/CommonTextContent.h"

namespace
{
const char* const kJingleId = "BRACKFEN_LOGO";
const char* const kLogoJson = "menu/brackfen_logo/skeleton.json";
const char* const kLogoAtlas = "menu/brackfen_logo/skeleton.atlas";
const char* const kContinueSlot = "images/loadcircle";
const char* const kGamepadPicture = "textures/useGamepad/gemepadInfo.png";
const float kTextFadeIn = 0.3f;
const float kFlashIn = 0.325f;
const float kFlashOut = 0.975f;
const float kHideDuration = 0.02f;
const float kHintDelay = 0.3f;
} // namespace

LogoScene* LogoScene::create(LoadCallback loadCallback)
{
    auto* scene = new LogoScene();
    scene->_loadCallback = std::move(loadCallback);
    if (!scene->init())
    {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

LogoScene::LogoScene()
    : _pool(std::make_unique<ThreadPool>(3))
{
    _enabled = true;
    _priority = 0;
}

LogoScene::~LogoScene()
{
    if (_listening)
    {
        if (ControllersManager* controllers = ControllersManager::getInstance())
            controllers->removeListener(this);
    }
    // Closing during the loading: the loader must not wait for a main thread that no longer runs frames.
    if (!_loaded)
        cancelMainThreadHandOffs();
    // The load task captures this object and writes _loaded, so the pool goes while the members
    // still exist.
    _pool.reset();
    if (_jingle != nullptr)
    {
        if (SoundManager* sounds = SoundManager::getInstance())
            sounds->removeSound(_jingle);
        delete _jingle;
        _jingle = nullptr;
    }
}

float LogoScene::hintDisplayTime()
{
    return GameSettings::getInstance()->isDebugMode() ? 0.5f : 4.0f;
}

BaseSceneInfo* LogoScene::firstSceneInfo()
{
    // Debug mode prefers the developer list and falls through to the menu when there is none.
    if (GameSettings::getInstance()->isDebugMode())
    {
        if (BaseSceneInfo* developerList = DebugMenuList::getInstance()->getMenuEntry())
            return developerList;
        Logger::getInstance()->log("LogoScene - no developer level list, going to the menu");
    }
    return LevelsInfo::getInstance()->getMenuLevel();
}

bool LogoScene::init()
{
    if (!engine::Scene::init())
        return false;
    _loaded = false;
    _state = LogoCreated;

    if (SoundManager* sounds = SoundManager::getInstance())
    {
        _jingle = sounds->createInterfaceSound(kJingleId);
        if (_jingle != nullptr)
            _jingle->start();
    }

    const engine::Size size = engine::Director::getInstance()->getWinSize();
    _flashLayer = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), size.width, size.height);
    _flashLayer->setOpacity(0);
    _flashLayer->setVisible(false);
    // Order 99 puts the flash above the logo, texts and picture, which are added with the default
    // order; it stays hidden until leaveLogo().
    addChild(_flashLayer, 99);

    createLogoAnimation();
    createContinueLabel();
    createGamepadHint();
    scheduleUpdate();
    return true;
}

void LogoScene::createLogoAnimation()
{
    _logo = skeleton::SkeletonAnimation::createWithJsonFile(kLogoJson, kLogoAtlas, 1.0f);
    // Set even when the logo proves missing: onEnterTransitionDidFinish() looks for this state to
    // start the load itself.
    _state = LogoOpening;
    if (_logo == nullptr)
    {
        Logger::getInstance()->log("LogoScene - the logo animation is missing");
        return;
    }
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    _logo->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    _logo->setMix("Loading", "Finish", 0.5f);
    // Fires at the end of each round of the looping animations too, so the state check keeps them
    // from starting a second load.
    _logo->setCompleteListener([this](int /*track*/, int /*loopCount*/) {
        if (_state == LogoOpening)
            startLoading();
    });
    addChild(_logo);
}

void LogoScene::createContinueLabel()
{
    // The text here is only a placeholder; showContinue() sets the real one and the position.
    _continueLabel = engine::Label::createWithTTF("1", GameSettings::getInstance()->getLanguageFont(), 26.0f);
    if (_continueLabel == nullptr)
        return;
    _continueLabel->setOpacity(0);
    _continueLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(_continueLabel);
}

void LogoScene::createGamepadHint()
{
    const engine::Size size = getContentSize().width > 0.0f ? getContentSize()
                                                            : engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    _gamepadPicture = engine::Sprite::create(kGamepadPicture);
    float pictureHalfHeight = 0.0f;
    if (_gamepadPicture != nullptr)
    {
        _gamepadPicture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _gamepadPicture->setOpacity(0);
        _gamepadPicture->setPosition(centre);
        pictureHalfHeight = _gamepadPicture->getBoundingBox().size.height * 0.5f;
        addChild(_gamepadPicture);
    }
    _hintLabel = engine::Label::createWithTTF("1", GameSettings::getInstance()->getLanguageFont(), 28.0f);
    if (_hintLabel != nullptr)
    {
        _hintLabel->setOpacity(0);
        _hintLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Half the picture plus 20 units below the centre: a picture 200 high puts the label 120
        // under it, and without a picture it sits 20 under.
        _hintLabel->setPosition(centre - engine::Vec2(0.0f, 20.0f) - engine::Vec2(0.0f, pictureHalfHeight));
        addChild(_hintLabel);
    }
}

void LogoScene::onEnterTransitionDidFinish()
{
    engine::Scene::onEnterTransitionDidFinish();
    // Played once, not looped; its completion reaches the listener and starts the load.
    if (_logo != nullptr)
        _logo->setAnimation(0, "Start", false);
    if (ControllersManager* controllers = ControllersManager::getInstance())
    {
        controllers->addListener(this);
        _listening = true;
    }
    // Without the logo there is no opening to wait for.
    if (_logo == nullptr && _state == LogoOpening)
        startLoading();
}

void LogoScene::startLoading()
{
    // Changed first, so neither the opening's completion nor another key press can queue a second
    // task.
    _state = LogoLoading;
    if (_logo != nullptr)
        _logo->setAnimation(0, "Loading", true);
    _pool->enqueue([this]() {
        const bool answer = _loadCallback ? _loadCallback() : true;
        // update() goes on only after a true answer; without a callback the load counts as done at
        // once.
        _loaded = answer;
        return answer;
    });
}

void LogoScene::update(float /*dt*/)
{
    // Passes once only, since the state moves on below; polling here keeps the animation and label
    // calls on the main thread.
    if (_loaded && _state == LogoLoading)
    {
        if (_logo != nullptr)
            _logo->setAnimation(0, "Finish", true);
        _state = LogoFinishing;
        showContinue();
    }
}

void LogoScene::showContinue()
{
    // With no label there is no fade to wait for, so keys count from now on.
    if (_continueLabel == nullptr)
    {
        _state = LogoWaitingForKey;
        return;
    }
    _continueLabel->setString(CommonTextContent::getInstance()->getText("CONTINUE_LOGO"));
    // The fallback place, used without a logo or its slot: on 1920 by 1080 that is (960, 270).
    engine::Vec2 position(getContentSize().width * 0.5f, getContentSize().height * 0.25f);
    skeleton::Slot* slot = _logo != nullptr ? _logo->findSlot(kContinueSlot) : nullptr;
    if (slot != nullptr)
    {
        // The bone's position is in the logo's space while the label is a child of the scene,
        // hence the way through world space.
        const engine::Vec2 local = spineBoneWorldPosition(&slot->getBone());
        position = convertToNodeSpace(_logo->convertToWorldSpace(local));
    }
    _continueLabel->setPosition(position);
    // The state stays LogoFinishing during the 0.3 second fade, so a key pressed before the text
    // is fully visible does nothing.
    _continueLabel->runAction(engine::Sequence::create(engine::FadeIn::create(kTextFadeIn),
                                                       engine::CallFunc::create([this]() { _state = LogoWaitingForKey; }),
                                                       nullptr));
}

// Acts on presses alone, and returns false even when the press was used. In debug mode a press
// cuts the opening short; after that one counts only in LogoWaitingForKey, so leaveLogo() runs
// once.
bool LogoScene::onKeyEvent(ControllerKeyEvent* event)
{
    if (event == nullptr || event->getKeyState() != KEY_STATE_PRESSED)
        return false;
    if (_state == LogoOpening && GameSettings::getInstance()->isDebugMode())
        startLoading();
    else if (_state == LogoWaitingForKey)
        leaveLogo();
    return false;
}

void LogoScene::leaveLogo()
{
    _state = LogoLeaving;
    unscheduleUpdate();
    if (_listening)
    {
        if (ControllersManager* controllers = ControllersManager::getInstance())
            controllers->removeListener(this);
        _listening = false;
    }
    if (_hintLabel != nullptr)
        _hintLabel->setString(CommonTextContent::getInstance()->getText("USE_GAMEPAD"));
    _flashLayer->setVisible(true);
    // The logo is hidden at full white, 0.325 seconds in, so its disappearance is covered; the
    // flash then clears over 0.975 seconds, 1.3 in all.
    _flashLayer->runAction(engine::Sequence::create(engine::FadeIn::create(kFlashIn),
                                                    engine::CallFunc::create([this]() { hideLogo(kHideDuration); }),
                                                    engine::FadeOut::create(kFlashOut), engine::Hide::create(), nullptr));
}

void LogoScene::hideLogo(float duration)
{
    if (_continueLabel != nullptr)
        _continueLabel->runAction(engine::FadeOut::create(duration));
    // Runs 0.02 + 0.3 = 0.32 seconds from now on either branch, while the flash is still fading
    // out.
    auto* next = engine::CallFunc::create([this]() { showGamepadHint(); });
    if (_logo != nullptr)
    {
        _logo->runAction(engine::Sequence::create(engine::FadeOut::create(duration),
                                                  engine::DelayTime::create(kHintDelay), next, nullptr));
    }
    else
    {
        runAction(engine::Sequence::create(engine::DelayTime::create(duration + kHintDelay), next, nullptr));
    }
}

void LogoScene::showGamepadHint()
{
    const float displayTime = hintDisplayTime();
    if (_hintLabel != nullptr)
        _hintLabel->runAction(engine::FadeIn::create(kTextFadeIn));
    // On either branch the switch comes after the fade and the display time: 0.3 + 4.0 = 4.3
    // seconds, or 0.8 in debug mode.
    auto* next = engine::CallFunc::create([this]() { goToFirstScene(); });
    if (_gamepadPicture != nullptr)
    {
        _gamepadPicture->runAction(engine::Sequence::create(engine::FadeIn::create(kTextFadeIn),
                                                            engine::DelayTime::create(displayTime), next, nullptr));
    }
    else
    {
        runAction(engine::Sequence::create(engine::DelayTime::create(kTextFadeIn + displayTime), next, nullptr));
    }
}

void LogoScene::goToFirstScene()
{
    // The sound object goes before its resource is unloaded, and the null pointer tells the
    // destructor there is nothing left to delete.
    if (_jingle != nullptr)
    {
        if (SoundManager* sounds = SoundManager::getInstance())
            sounds->removeSound(_jingle);
        delete _jingle;
        _jingle = nullptr;
    }
    unloadSoundResource(kJingleId);
    if (StateFileStorage* storage = GameSettings::getInstance()->getStorage())
        storage->save();
    BaseSceneInfo* target = firstSceneInfo();
    engine::Scene* next = switchScene(getCurrentSceneInfo(), target, FromLogo);
    runFadeTransition(next, 0.5f, engine::Color3B::BLACK);
}
