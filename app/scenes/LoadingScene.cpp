/*
 * Carries the game from one scene to the next by a state that advances at most one case per frame:
 * unload steps on the main thread, a single load task on a worker, then the build and the closing
 * fade back on the main thread. The state is atomic because the worker itself reports the end of
 * loading. Frames reach stepState() through update(), or through a separate schedule once the
 * watchdog has taken over. The managers still held are freed here, so the worker has to be stopped
 * before that.
 */
#include "app/scenes/LoadingScene.h"

#include "content/ResourceUnloadManager.h"
#include "app/scenes/LoadingSceneManager.h"
#include "app/scenes/SceneChanges.h"
#include "app/services/Logger.h"
#include "app/services/ThreadPool.h"
#include "content/ResourceContent.h"
#include "content/ResourceLoadManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "level/scenes/AbstractSceneFactory.h"

LoadingScene::LoadingScene(LoadingSceneManager* manager)
    : _manager(manager)
    , _pool(std::make_unique<ThreadPool>(2))
{
    if (_manager != nullptr)
    {
        // The counts are taken once here; the step loops compare against them and never ask the
        // managers again.
        _loadStepCount = _manager->loadManager != nullptr ? _manager->loadManager->stepCount() : 0;
        _unloadStepCount = _manager->unloadManager != nullptr ? _manager->unloadManager->stepCount() : 0;
    }
    _stepCallback = [this](float dt) { customStep(dt); };
}

LoadingScene::~LoadingScene()
{
    stopAllActionsByTag(kIntroWatchdogTag);
    // Normally already done by cleanup() or the subclass's destructor.
    stopLoadTask();
    if (_manager != nullptr)
    {
        // Left over when the scene goes before it built anything: nobody else will free them.
        delete _manager->unloadManager;
        _manager->unloadManager = nullptr;
        deleteLoadManager(true);
        delete _manager;
        _manager = nullptr;
    }
}

engine::Scene* LoadingScene::wrapInScene(LoadingScene* layer)
{
    if (!layer->init())
    {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

bool LoadingScene::init()
{
    Logger::getInstance()->log("LoadingScene - init");
    if (!engine::Layer::init())
        return false;
    _loadStarted = false;
    // Virtual, which is why it runs here and not in the constructor, where the subclass's version
    // could not be reached yet.
    loadScene();
    scheduleUpdate();
    engine::Action* watchdog = engine::Sequence::create(engine::DelayTime::create(kIntroWatchdogDelay),
                                                        engine::CallFunc::create([this]() { onIntroWatchdog(); }),
                                                        nullptr);
    watchdog->setTag(kIntroWatchdogTag);
    runAction(watchdog);
    Logger::getInstance()->log("LoadingScene - init finish");
    return true;
}

void LoadingScene::onEnterTransitionDidFinish()
{
    engine::Layer::onEnterTransitionDidFinish();
    _state.exchange(Unloading);
    Logger::getInstance()->log("LoadingScene - onEnterTransitionDidFinish");
}

void LoadingScene::cleanup()
{
    stopLoadTask();
    engine::Layer::cleanup();
}

void LoadingScene::stopLoadTask()
{
    _running = false;
    // Joins the worker: a load task still running ends after its current step.
    _pool.reset();
}

void LoadingScene::update(float /*dt*/)
{
    if (!_customStepping)
        stepState();
}

void LoadingScene::customStep(float /*dt*/)
{
    _customStepping = true;
    stepState();
}

void LoadingScene::onIntroWatchdog()
{
    Logger::getInstance()->log("sequence LoadingScene - In");
    if (_stepped)
        return;
    _state.exchange(Unloading);
    // update stops stepping right away, so no frame runs a step twice before the schedule's first tick.
    _customStepping = true;
    // Every frame, for ever, from the next frame on.
    schedule(_stepCallback, 0.0f, "CustomUpdate");
    Logger::getInstance()->log("sequence LoadingScene - work");
}

void LoadingScene::stepState()
{
    switch (_state.load())
    {
    case Unloading:
        _stepped = true;
        unloadResource();
        break;
    case Loading:
        _stepped = true;
        // The state stays Loading for as many frames as the worker needs; exchange() answers false
        // only the first time, so the task is queued once.
        if (_pool != nullptr && !_loadStarted.exchange(true))
        {
            // Set before the task is queued, since loadResource() gives up at its first step when
            // it reads false.
            _running = true;
            _pool->enqueue([this]() {
                loadResource();
                return true;
            });
        }
        break;
    case Loaded:
        _stepped = true;
        // Both calls share one frame: the ending has to move the state off Loaded, or the next
        // frame would build again.
        createSceneAndCleanUpResources();
        finishLoadingResource();
        break;
    default:
        break;
    }
}

void LoadingScene::unloadResource()
{
    Logger::getInstance()->log("Start unloadResource");
    // With 3 steps, calls one to three run steps 0 to 2, the fourth moves to Loading, and the
    // frame after that submits the load. A null manager leaves the count at 0 and so never reaches
    // the dereference.
    if (_nextUnloadStep < _unloadStepCount)
    {
        const int step = _nextUnloadStep++;
        _manager->unloadManager->unload(step);
    }
    else
    {
        _state.exchange(Loading);
        if (_manager != nullptr)
        {
            delete _manager->unloadManager;
            _manager->unloadManager = nullptr;
        }
    }
    Logger::getInstance()->log("Finish unloadResource");
}

void LoadingScene::loadResource()
{
    Logger::getInstance()->log("Start loadResource");
    ResourceLoadManager* loader = _manager != nullptr ? _manager->loadManager : nullptr;
    if (loader != nullptr)
    {
        while (_nextLoadStep < _loadStepCount)
        {
            if (!_running)
                break;
            const int step = _nextLoadStep++;
            loader->load(step);
        }
    }
    // Comes last because it hands the load manager over: from here on the main thread may read the
    // result and delete the manager, and the worker touches neither again.
    _state.exchange(Loaded);
    Logger::getInstance()->log("Finish loadResource");
}

void LoadingScene::createSceneAndCleanUpResources()
{
    Logger::getInstance()->log("LoadingScene - createSceneAndCleanUpResources");
    ResourceContent* result = nullptr;
    if (_manager != nullptr && _manager->loadManager != nullptr)
        result = _manager->loadManager->getResult();
    // The result may be null, with no load manager or nothing produced, and the factory is then
    // handed that null.
    if (result != nullptr)
        result->loadResources();
    if (_manager != nullptr && _manager->sceneFactory != nullptr)
    {
        _nextScene = _manager->sceneFactory->build(result, _manager->levelInfo);
    }
    else
    {
        // Without a factory there is nothing to take the content over.
        Logger::getInstance()->log("LoadingScene - no scene factory");
        delete result;
        if (_manager != nullptr && _manager->loadManager != nullptr)
        {
            delete _manager->loadManager;
            _manager->loadManager = nullptr;
        }
    }
    // The result now belongs to the built scene.
    deleteLoadManager(false);
    Logger::getInstance()->log("LoadingScene - createSceneAndCleanUpResources - finish");
}

void LoadingScene::fadeToNextScene()
{
    // Finished has no case in stepState(), so later frames do nothing even though update() stays
    // scheduled.
    _state.exchange(Finished);
    if (_nextScene != nullptr)
        runFadeTransition(_nextScene, _fadeDuration, engine::Color3B::WHITE);
}

// withResult tells who owns the result: true from the destructor, when no scene took it, false
// after the build. Once the manager is gone a further call returns at once, so both paths may
// reach it.
void LoadingScene::deleteLoadManager(bool withResult)
{
    if (_manager == nullptr || _manager->loadManager == nullptr)
        return;
    if (withResult)
        delete _manager->loadManager->getResult();
    delete _manager->loadManager;
    _manager->loadManager = nullptr;
}
