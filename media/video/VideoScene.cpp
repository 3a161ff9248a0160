/*
 * Runs a cut-scene from the hand-over to the next destination. showVideo stores the id and finish
 * mode and passes the scene to fadeTransition; when that transition is done, the scene registers
 * its key callback and starts the video after a short delay. The layer reports either a natural
 * end or a finished skip, and both lead to onVideoEnd, which drops the layer and the key callback
 * and routes by the finish mode. The two static functions must be installed beforehand for the
 * scene to appear and to lead anywhere.
 */
#include "media/video/VideoScene.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/math/Color3B.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "media/video/VideoLayer.h"
#include "media/video/VideoPlayerHelper.h"
#include "content/statistics/GameStatistics.h"

std::function<void(engine::Scene* next, float duration, const engine::Color3B& color)> VideoScene::fadeTransition;
std::function<void(VideoFinishMode mode)> VideoScene::finishRoute;

namespace
{
// A free function that reads finishRoute only when called, so the delayed actions below need not
// capture the scene.
void routeVideoEnd(VideoFinishMode mode)
{
    if (VideoScene::finishRoute)
        VideoScene::finishRoute(mode);
}
} // namespace

VideoScene* VideoScene::create(BaseLevelLogic* owner)
{
    auto* scene = new VideoScene(owner);
    if (!scene->init())
    {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

VideoScene::VideoScene(BaseLevelLogic* owner)
    : _owner(owner)
{
}

VideoScene::~VideoScene()
{
    // The registered callback captures this scene, so it must not outlive it. An id below zero
    // means none is registered.
    if (_keyCallbackId >= 0 && ControllersManager::getInstance() != nullptr)
        ControllersManager::getInstance()->removeKeyCallback(_keyCallbackId);
}

bool VideoScene::init()
{
    if (!Scene::init())
        return false;
    setVisible(false);
    _layer = VideoLayer::create();
    if (_layer == nullptr)
        return false;
    _layer->onVideoFinished = [this]() { onVideoEnd(); };
    _layer->onSkipFinished = [this]() { onVideoEnd(); };
    addChild(_layer);
    return true;
}

void VideoScene::showVideo(int videoId, int finishMode)
{
    setVisible(true);
    _videoId = videoId;
    _finishMode = finishMode;
    if (fadeTransition)
        fadeTransition(this, 3.5f, engine::Color3B::BLACK);
}

void VideoScene::onEnterTransitionDidFinish()
{
    Scene::onEnterTransitionDidFinish();
    if (ControllersManager* controllers = ControllersManager::getInstance())
    {
        // The transition can finish more than once for the same scene; dropping the earlier
        // registration keeps a single press from being handled twice.
        if (_keyCallbackId >= 0)
            controllers->removeKeyCallback(_keyCallbackId);
        _keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onSkipKey(event); });
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this]() {
                                           // The layer may have been removed by onVideoEnd during
                                           // the 1 s delay.
                                           if (_layer == nullptr)
                                               return;
                                           // init left the layer at opacity 0, which would hide
                                           // the player's own fade-in as well.
                                           _layer->setOpacity(255);
                                           _layer->getPlayerHelper()->playVideo(_videoId);
                                       }),
                                       nullptr));
}

// Answers false on every path, also when the press has been acted on.
bool VideoScene::onSkipKey(ControllerKeyEvent* event)
{
    if (event == nullptr || _layer == nullptr || _finished || _ended)
        return false;
    const int key = event->getKeyCode();
    if ((key != GK_ESCAPE && key != GK_PAD_START) || event->getKeyState() != KEY_STATE_PRESSED)
        return false;
    // Presses count only while the video plays, so they do nothing before the start or once a skip
    // is under way.
    if (_layer->getState() != VideoLayerPlaying)
        return false;
    if (!_layer->isHintShown())
        _layer->showSkipHint();
    // The hint turns visible only when its 0.5 s fade-in is over. After a first press at 0 s, one
    // at 0.3 s does nothing and one at 2 s skips; once the hint has gone after about 4 s, the next
    // press shows it again.
    if (_layer->isHintVisible())
        _layer->skip();
    return false;
}

void VideoScene::onVideoEnd()
{
    // The video's own end and the end of a skip can both arrive; the first one wins.
    if (_ended)
        return;
    _ended = true;
    if (_layer != nullptr)
    {
        _layer->onVideoFinished = nullptr;
        _layer->onSkipFinished = nullptr;
        _layer->removeFromParent();
        _layer = nullptr;
    }
    if (_keyCallbackId >= 0 && ControllersManager::getInstance() != nullptr)
        ControllersManager::getInstance()->removeKeyCallback(_keyCallbackId);
    // Marks the callback as removed, so the destructor does not remove the same id again.
    _keyCallbackId = -1;

    switch (static_cast<VideoFinishMode>(_finishMode))
    {
    case VideoFinishMode::MainMenu:
        // The short delay lets the layer's callback return before the game changes scenes; the
        // route is then called from the scene's own action.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.01f),
                                           engine::CallFunc::create([]() { routeVideoEnd(VideoFinishMode::MainMenu); }), nullptr));
        break;
    case VideoFinishMode::NextLevel:
        runAction(engine::Sequence::create(engine::DelayTime::create(0.01f),
                                           engine::CallFunc::create([]() { routeVideoEnd(VideoFinishMode::NextLevel); }), nullptr));
        break;
    case VideoFinishMode::Ending:
        GameStatistics::getInstance()->unlockEndingAchievements();
        // Set for this mode alone, so isFinished stays false after a video that leads to the menu
        // or the next level.
        _finished = true;
        runAction(engine::Sequence::create(engine::DelayTime::create(0.01f),
                                           engine::CallFunc::create([]() { routeVideoEnd(VideoFinishMode::Ending); }), nullptr));
        break;
    // None and any number outside the enum end here: the layer is gone, but no route is called.
    default:
        break;
    }
}
