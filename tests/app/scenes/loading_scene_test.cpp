/*
 * Drives a loading scene frame by frame through Intro, Unloading, Loading, Loaded and Finished and
 * checks what it asks of its managers on the way. A loader, an unloader, a content and a factory
 * made for the tests note their calls in one Tally, which the test reads back. The load step runs
 * on another thread while the next scene is built on the main one, so tests step frames by hand
 * and wait in real time only for Loaded.
 */
#include "content/ResourceUnloadManager.h"
#include "app/scenes/LoadingSceneBlackToWhite.h"
#include "app/scenes/LoadingSceneManager.h"
#include "content/ResourceContent.h"
#include "content/ResourceLoadManager.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{

// The loader, content, unloader and factory keep a raw pointer to the tally and some write to it
// in their destructors, so it has to outlive them. What the loading thread may touch is atomic;
// builds and builtFrom are written when the scene is built on the main thread.
struct Tally
{
    std::atomic<int> loads{0};
    std::atomic<int> unloads{0};
    std::atomic<bool> loadOnMainThread{false};
    std::atomic<bool> loaderDeleted{false};
    std::atomic<bool> resourcesLoadedOnMain{false};
    std::atomic<bool> contentDeleted{false};
    int builds = 0;
    ResourceContent* builtFrom = nullptr;
    // Taken when the tally is constructed, so the thread checks hold only if the test creates it
    // on the main thread.
    std::thread::id mainThread = std::this_thread::get_id();
};

// Reports its own deletion and whether loadResources ran on the main thread. That flag stays false
// both when the call never came and when it came from elsewhere.
class TallyContent final : public ResourceContent
{
public:
    explicit TallyContent(Tally* tally) : _tally(tally) {}
    ~TallyContent() override { _tally->contentDeleted = true; }
    void loadResources() override { _tally->resourcesLoadedOnMain = std::this_thread::get_id() == _tally->mainThread; }

private:
    Tally* _tally;
};

// Its content is made by its step and then belongs to whoever takes the result, as a level's does.
class TallyLoader final : public ResourceLoadManager
{
public:
    explicit TallyLoader(Tally* tally) : _tally(tally) {}
    // Leaves _content alone, so contentDeleted turns true only when someone who received the
    // result deletes it.
    ~TallyLoader() override { _tally->loaderDeleted = true; }
    int stepCount() override { return 1; }
    bool load(int) override
    {
        ++_tally->loads;
        _tally->loadOnMainThread = std::this_thread::get_id() == _tally->mainThread;
        _content = new TallyContent(_tally);
        return true;
    }
    ResourceContent* getResult() override { return _content; }

private:
    Tally* _tally;
    // Null until load has run.
    TallyContent* _content = nullptr;
};

class TallyUnloader final : public ResourceUnloadManager
{
public:
    TallyUnloader(Tally* tally, int steps) : _tally(tally), _steps(steps) {}
    int stepCount() override { return _steps; }
    // Always succeeds, so the number of unloads shows how many steps have been taken.
    bool unload(int) override
    {
        ++_tally->unloads;
        return true;
    }

private:
    Tally* _tally;
    int _steps;
};

class TallyFactory final : public AbstractSceneFactory
{
public:
    explicit TallyFactory(Tally* tally) : _tally(tally) {}
    engine::Scene* build(ResourceContent* content, LevelInfo*) override
    {
        ++_tally->builds;
        // Only the address is kept and the content is deleted right after, so tests may compare
        // builtFrom with null but must not follow it. Without a load manager the content is null,
        // and deleting that does nothing.
        _tally->builtFrom = content;
        delete content; // the built scene would own it
        return engine::Scene::create();
    }

private:
    Tally* _tally;
};

// The loading scene is a layer inside the engine scene that createScene returns; null means no
// child is one.
LoadingScene* layerOf(engine::Scene* scene)
{
    for (engine::Node* child : scene->getChildren())
    {
        if (auto* layer = dynamic_cast<LoadingScene*>(child))
            return layer;
    }
    return nullptr;
}

// Polls up to 2000 times with a sleep of at least one millisecond, so a hung load fails the test
// after some seconds instead of blocking it. No frame is stepped meanwhile, so it can only see a
// state that is reached without one.
bool waitForState(LoadingScene* layer, int state)
{
    for (int i = 0; i < 2000 && layer->getState() != state; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return layer->getState() == state;
}

TEST(LoadingScene, NoUnloadAndOneLoadStepReachTheBuiltScene)
{
    FrameStepper stepper;
    Tally tally;
    TallyFactory factory(&tally);
    // The test deletes neither the manager nor the loader: loaderDeleted further down shows that
    // the loading side frees the loader. The factory lives on the stack and is only borrowed.
    auto* manager = new LoadingSceneManager();
    manager->loadManager = new TallyLoader(&tally);
    manager->sceneFactory = &factory;
    engine::Scene* scene = LoadingSceneBlackToWhite::createScene(manager);
    ASSERT_NE(scene, nullptr);
    LoadingScene* layer = layerOf(scene);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getState(), Intro);

    stepper.runScene(scene); // entered
    EXPECT_EQ(layer->getState(), Unloading);
    stepper.step(); // Unloading finds nothing to do
    EXPECT_EQ(layer->getState(), Loading);
    stepper.step(); // the load task is submitted
    ASSERT_TRUE(waitForState(layer, Loaded));
    EXPECT_EQ(tally.loads, 1);
    EXPECT_FALSE(tally.loadOnMainThread);
    // Loaded means only that the thread is done; building waits for the next frame.
    EXPECT_EQ(tally.builds, 0);

    stepper.step(); // built on the main thread and fading
    EXPECT_EQ(layer->getState(), Finished);
    EXPECT_EQ(tally.builds, 1);
    EXPECT_NE(tally.builtFrom, nullptr);
    EXPECT_TRUE(tally.resourcesLoadedOnMain);
    EXPECT_TRUE(tally.loaderDeleted);
    engine::Scene* built = layer->getNextScene();
    ASSERT_NE(built, nullptr);

    stepper.step(30);
    EXPECT_EQ(tally.loads, 1); // submitted once however long Loading lasted
    // Gives the fade time to end, after which the built scene must be the running one.
    stepper.stepSeconds(1.1f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), built);
}

TEST(LoadingScene, UnloadStepsTakeOneFrameEach)
{
    FrameStepper stepper;
    Tally tally;
    TallyFactory factory(&tally);
    auto* manager = new LoadingSceneManager();
    manager->unloadManager = new TallyUnloader(&tally, 3);
    manager->sceneFactory = &factory;
    engine::Scene* scene = LoadingSceneBlackToWhite::createScene(manager);
    LoadingScene* layer = layerOf(scene);
    stepper.runScene(scene);
    EXPECT_EQ(tally.unloads, 0);
    stepper.step();
    EXPECT_EQ(tally.unloads, 1);
    stepper.step(2);
    EXPECT_EQ(tally.unloads, 3);
    // The last unload does not change the state yet: frames 1 to 3 unload, and frame 4 finds
    // nothing left and moves on to Loading.
    EXPECT_EQ(layer->getState(), Unloading);
    stepper.step();
    EXPECT_EQ(layer->getState(), Loading);
    stepper.step();
    ASSERT_TRUE(waitForState(layer, Loaded)); // no load manager: loaded at once
    stepper.step();
    EXPECT_EQ(tally.builds, 1);
    EXPECT_EQ(tally.builtFrom, nullptr);
}

TEST(LoadingScene, WatchdogStartsTheStepsAfterTwoAndAHalfSeconds)
{
    FrameStepper stepper;
    // Gives the director a scene of its own, so the loading scene is entered only by hand below.
    stepper.runScene();
    Tally tally;
    TallyFactory factory(&tally);
    auto* manager = new LoadingSceneManager();
    manager->unloadManager = new TallyUnloader(&tally, 5);
    manager->sceneFactory = &factory;
    engine::Scene* scene = LoadingSceneBlackToWhite::createScene(manager);
    // The director never runs this scene, so the test holds a reference until the release at the
    // end.
    scene->retain();
    LoadingScene* layer = layerOf(scene);
    // Entered, but never told that its transition finished.
    scene->onEnter();

    // 2.4 seconds stay just under the limit of 2.5, and the 0.2 added next go just over it.
    stepper.stepSeconds(2.4f);
    EXPECT_EQ(layer->getState(), Intro);
    EXPECT_EQ(tally.unloads, 0);
    stepper.stepSeconds(0.2f);
    EXPECT_TRUE(layer->isCustomStepping());
    // How many steps fit in after the limit is left open, so the later checks count from this
    // number.
    const int afterWatchdog = tally.unloads;
    EXPECT_GE(afterWatchdog, 1);

    // From now on only the custom schedule steps: one unload per frame, never two.
    layer->update(1.0f / 60.0f);
    EXPECT_EQ(tally.unloads, afterWatchdog);
    stepper.step();
    EXPECT_EQ(tally.unloads, afterWatchdog + 1);

    // Balances the onEnter made by hand before the last reference goes.
    scene->onExit();
    scene->release();
}

TEST(LoadingScene, DestroyedWhileLoadingStopsAfterTheCurrentStep)
{
    Tally tally;
    TallyFactory factory(&tally);
    {
        // The inner block ends the stepper before the tally is read; tally and factory sit outside
        // it because the loading side can still use them until then.
        FrameStepper stepper;
        auto* manager = new LoadingSceneManager();
        manager->loadManager = new TallyLoader(&tally);
        manager->sceneFactory = &factory;
        engine::Scene* scene = LoadingSceneBlackToWhite::createScene(manager);
        stepper.runScene(scene);
        // One step reaches Loading, and the first test shows the task being submitted a step
        // later. Whether load runs at all is therefore left open, and the content is checked only
        // if it did.
        stepper.step();
        stepper.runScene(); // replaced before it could build anything
        stepper.step(2);
    }
    EXPECT_TRUE(tally.loaderDeleted);
    EXPECT_EQ(tally.builds, 0);
    // Nobody took the loaded content: the loading scene frees it rather than leak it.
    if (tally.loads > 0)
    {
        EXPECT_TRUE(tally.contentDeleted);
    }
}

} // namespace
