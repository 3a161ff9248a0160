#pragma once

#include "engine/nodes/Layer.h"

#include <atomic>
#include <functional>
#include <memory>

namespace engine
{
class Scene;
}

class LoadingSceneManager;
class ThreadPool;

/// Where a loading scene stands.
enum LoadingSceneState
{
    Unloading = 0, ///< one unload step per frame
    Loading = 1,   ///< the load task is submitted once and runs on the worker
    Loaded = 2,    ///< the load task is over; the next frame builds the scene
    Finished = 4,  ///< the closing fade runs; nothing more happens
    Intro = 5,     ///< made, not yet entered
};

// The scene between two scenes: releases what the old one left (one step per frame), loads what
// the new one needs on its own worker, has the new scene built on the main thread and fades to it
// in white. The subclasses only choose what the screen shows meanwhile.
class LoadingScene : public engine::Layer
{
public:
    /// The tag of the intro watchdog action.
    static constexpr int kIntroWatchdogTag = 999123;
    /// Seconds after which the steps start even if the scene was never told it has been entered.
    static constexpr float kIntroWatchdogDelay = 2.5f;

    explicit LoadingScene(LoadingSceneManager* manager);
    ~LoadingScene() override;

    bool init() override;
    void update(float dt) override;
    void onEnterTransitionDidFinish() override;
    /// Also stops the load task: a scene that is done with must not keep loading.
    void cleanup() override;

    /// The subclass's display.
    virtual void loadScene() = 0;
    /// The subclass's ending: sets Finished and fades to the built scene.
    virtual void finishLoadingResource() = 0;
    /// Runs every load step (the worker).
    virtual void loadResource();
    /// One unload step, or the move to Loading when none is left (main thread).
    virtual void unloadResource();
    /// Builds the next scene from the load result (main thread).
    virtual void createSceneAndCleanUpResources();

    int getState() const { return _state.load(); }
    engine::Scene* getNextScene() const { return _nextScene; }
    bool isCustomStepping() const { return _customStepping; }

protected:
    /// Puts a new loading layer in a new scene; null (and the manager freed) when init fails.
    static engine::Scene* wrapInScene(LoadingScene* layer);
    /// Sets Finished and starts the closing white fade to the built scene.
    void fadeToNextScene();
    /// Lets a running load task end after its current step and joins the worker; nothing loads
    /// afterwards. The task calls virtuals on this object, so every final subclass calls this
    /// first thing in its destructor, before its part of the object goes.
    void stopLoadTask();

    engine::Scene* _nextScene = nullptr;
    LoadingSceneManager* _manager;
    std::atomic<int> _state{Intro};
    int _loadStepCount = 0;
    int _nextLoadStep = 0;
    int _unloadStepCount = 0;
    int _nextUnloadStep = 0;
    float _fadeDuration = 2.0f;
    std::atomic<bool> _running{false};
    std::atomic<bool> _loadStarted{false};
    std::unique_ptr<ThreadPool> _pool;
    bool _stepped = false;
    std::function<void(float)> _stepCallback;
    bool _customStepping = false;

private:
    void stepState();
    void customStep(float dt);
    void onIntroWatchdog();
    void deleteLoadManager(bool withResult);
};
