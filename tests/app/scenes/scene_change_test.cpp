/*
 * Checks what a change from one scene-table entry to another sets in motion: which loading scene
 * appears, which managers are requested, what is logged and which entry becomes current. The
 * switchScene tests read the entries' counters straight after the call, while the fade tests step
 * frames to see when the running scene is swapped. The current entry, the debug switch and the log
 * are shared by the whole process, so the fixture resets the first two, and log checks search only
 * the text added since a remembered length.
 */
#include "content/ResourceUnloadManager.h"
#include "app/scenes/LoadingSceneBlackToWhite.h"
#include "app/scenes/LoadingSceneFromLevelsMenu.h"
#include "app/scenes/LoadingSceneRetryLevel.h"
#include "app/scenes/SceneChanges.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "content/ResourceLoadManager.h"
#include "engine/base/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "level/scenes/BaseSceneInfo.h"
#include "level/scenes/LevelInfo.h"
#include "support/FrameStepper.h"
#include "ui/debug/DebugMenuList.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Builds an empty scene from whatever it is given and takes no ownership of the content, which is
// null throughout these tests.
class NullFactory final : public AbstractSceneFactory
{
public:
    engine::Scene* build(ResourceContent*, LevelInfo*) override { return engine::Scene::create(); }
};

class EmptyUnloader final : public ResourceUnloadManager
{
public:
    int stepCount() override { return 0; }
    bool unload(int) override { return true; }
};

class OneStepLoader final : public ResourceLoadManager
{
public:
    int stepCount() override { return 1; }
    bool load(int) override { return true; }
    ResourceContent* getResult() override { return nullptr; }
};

// A scene-table entry that counts what a scene change asks of it.
class CountingSceneInfo final : public BaseSceneInfo
{
public:
    explicit CountingSceneInfo(LevelInfo* level) : _level(level) {}
    // Each call makes a new manager and the entry keeps no pointer to it, so the caller has to
    // take it over. The same goes for the two load managers below.
    ResourceUnloadManager* createUnloadManager() override
    {
        ++unloadManagers;
        return new EmptyUnloader();
    }
    ResourceLoadManager* createLoadManager() override
    {
        ++loadManagers;
        return new OneStepLoader();
    }
    ResourceLoadManager* createRetryLoadManager() override
    {
        ++retryManagers;
        return new OneStepLoader();
    }
    // Unlike the managers, the factory is a member and is only lent out, so it must not be deleted
    // and lives as long as the entry.
    AbstractSceneFactory* getSceneFactory() override { return &factory; }
    // Null for an entry that is not a level, such as the fixture's menu.
    LevelInfo* getLevelInfo() override { return _level; }

    int unloadManagers = 0;
    int loadManagers = 0;
    int retryManagers = 0;
    NullFactory factory;

private:
    LevelInfo* _level;
};

// Finds the loading layer by type, and null tells a test that a different kind was chosen. A class
// derived from T would match too.
template <typename T>
T* loadingLayerOf(engine::Scene* scene)
{
    for (engine::Node* child : scene->getChildren())
    {
        if (auto* layer = dynamic_cast<T*>(child))
            return layer;
    }
    return nullptr;
}

class SceneChangeTest : public ::testing::Test
{
protected:
    void SetUp() override { setCurrentSceneInfo(nullptr); }
    void TearDown() override
    {
        // The entries are members of the fixture and are about to be destroyed, so the global
        // pointer must not keep pointing at one of them.
        setCurrentSceneInfo(nullptr);
        GameSettings::getInstance()->setDebugMode(false);
    }

    FrameStepper stepper;
    // The levels are declared before the entries that take their addresses, so they are built
    // first and destroyed last.
    LevelInfo first{1, "lvlA.json", "levelA", "levelA.xml", 0, true, false, "a.png"};
    LevelInfo second{2, "lvlB.json", "levelB", "levelB.xml", 0, false, false, "b.png"};
    CountingSceneInfo a{&first};
    CountingSceneInfo b{&second};
    CountingSceneInfo menu{nullptr};
};

TEST_F(SceneChangeTest, FirstChangeUnloadsNothingAndLogsNothing)
{
    const std::string before = Logger::getInstance()->getText();
    engine::Scene* scene = switchScene(nullptr, &a, FromLogo);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(loadingLayerOf<LoadingSceneBlackToWhite>(scene), nullptr);
    // With null as the leaving entry there is nothing to unload, and no pair of levels to log.
    EXPECT_EQ(a.unloadManagers, 0);
    EXPECT_EQ(a.loadManagers, 1);
    EXPECT_EQ(getCurrentSceneInfo(), &a);
    EXPECT_EQ(Logger::getInstance()->getText().find("Loading from - ", before.size()), std::string::npos);
}

TEST_F(SceneChangeTest, LevelToLevelLogsBothWorldPathsAndUnloadsTheLeavingOne)
{
    switchScene(nullptr, &a, FromLogo);
    const std::string before = Logger::getInstance()->getText();
    engine::Scene* scene = switchScene(&a, &b, LevelChange);
    EXPECT_NE(loadingLayerOf<LoadingSceneFromLevelsMenu>(scene), nullptr);
    // Exactly one, because the first change above passed null as the leaving entry and asked for
    // none.
    EXPECT_EQ(a.unloadManagers, 1);
    EXPECT_EQ(b.loadManagers, 1);
    // The logged paths are the level file names with a folder put in front: lvlA.json becomes
    // level_data/lvlA.json.
    EXPECT_NE(Logger::getInstance()->getText().find("Loading from - level_data/lvlA.json to - level_data/lvlB.json",
                                                    before.size()),
              std::string::npos);

    // A target that is not a level writes no line.
    const std::string later = Logger::getInstance()->getText();
    switchScene(&b, &menu, ToMenu);
    EXPECT_EQ(Logger::getInstance()->getText().find("Loading from - ", later.size()), std::string::npos);
}

TEST_F(SceneChangeTest, KindChoosesTheLoadingScene)
{
    setCurrentSceneInfo(&a);
    // A retry takes its loader from createRetryLoadManager alone and unloads nothing, so the
    // counts of the plain load and unload managers stay at zero.
    engine::Scene* retry = switchScene(nullptr, &a, RetryLevel);
    EXPECT_NE(loadingLayerOf<LoadingSceneRetryLevel>(retry), nullptr);
    EXPECT_EQ(a.retryManagers, 1);
    EXPECT_EQ(a.loadManagers, 0);
    EXPECT_EQ(a.unloadManagers, 0);

    engine::Scene* toMenu = switchScene(&a, &menu, ToMenu);
    EXPECT_NE(loadingLayerOf<LoadingSceneFromLevelsMenu>(toMenu), nullptr);
    // A kind the code has no case for must still give a working change, with the same loading
    // scene as a level change.
    engine::Scene* unknown = switchScene(&menu, &b, static_cast<SceneTransition>(7));
    EXPECT_NE(loadingLayerOf<LoadingSceneFromLevelsMenu>(unknown), nullptr);
    EXPECT_EQ(getCurrentSceneInfo(), &b);
}

TEST_F(SceneChangeTest, FadeReplacesTheSceneAtHalfItsDuration)
{
    engine::Scene* old = stepper.runScene();
    engine::Scene* next = engine::Scene::create();
    runFadeTransition(next, 1.0f, engine::Color3B::BLACK);
    engine::Director* director = engine::Director::getInstance();

    // The fade lasts one second and swaps scenes at 0.5: at 0.45 the old scene still runs, at 0.55
    // the new one does.
    stepper.stepSeconds(0.45f);
    EXPECT_EQ(director->getRunningScene(), old);
    stepper.stepSeconds(0.1f);
    EXPECT_EQ(director->getRunningScene(), next);

    // The new scene starts fully covered and the cover fades away over the second half.
    engine::LayerColor* cover = nullptr;
    for (engine::Node* child : next->getChildren())
    {
        // The cover is recognised by its z order. The cast gives null for a node of another type,
        // so the assertion below catches a missing cover and a wrong one alike.
        if (child->getLocalZOrder() == kFadeLayerZOrder)
            cover = dynamic_cast<engine::LayerColor*>(child);
    }
    ASSERT_NE(cover, nullptr);
    // At 0.55 only a tenth of the second half has passed. An even fade would leave about 230 of
    // 255, so the bound of 150 has plenty of slack.
    EXPECT_GT(cover->getOpacity(), 150);
    stepper.stepSeconds(0.55f);
    EXPECT_EQ(cover->getOpacity(), 0);
}

// A fade whose scene is torn down before it ends (another change, the game closing) must not keep
// the next scene alive forever.
TEST_F(SceneChangeTest, FadeCutShortLetsTheNextSceneGo)
{
    engine::Scene* old = stepper.runScene();
    engine::Scene* next = engine::Scene::create();
    // Keeps the scene alive for the whole test, so its reference count can be read even after the
    // fade has let go.
    next->retain();
    stepper.step(1); // the frame's pool lets go of the new scene
    // Measured only after the pool's release; taken earlier, the count would include a reference
    // that vanishes by itself and the final comparison would be off.
    const unsigned int held = next->getReferenceCount();
    runFadeTransition(next, 1.0f, engine::Color3B::BLACK);
    // Well before the half-way swap, so the extra reference is the one held by the running fade.
    stepper.stepSeconds(0.2f);
    EXPECT_GT(next->getReferenceCount(), held);

    // Removing the old scene's children with cleanup ends the fade before its swap, and the
    // reference it held must go with it. The count returns to the remembered value while the old
    // scene goes on running.
    old->removeAllChildrenWithCleanup(true);
    stepper.step(1);
    EXPECT_EQ(next->getReferenceCount(), held);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), old);
    next->release();
}

TEST_F(SceneChangeTest, MenuUnderTheDebugSwitchIsTheDeveloperList)
{
    stepper.runScene();
    GameSettings::getInstance()->setDebugMode(true);
    // goToMainMenu takes no arguments and leaves from the current entry, which is why a is asked
    // for an unload manager below.
    setCurrentSceneInfo(&a);
    goToMainMenu();
    ASSERT_NE(DebugMenuList::getInstance()->getMenuEntry(), nullptr);
    EXPECT_EQ(getCurrentSceneInfo(), DebugMenuList::getInstance()->getMenuEntry());
    EXPECT_EQ(a.unloadManagers, 1);
}

TEST_F(SceneChangeTest, MenuUnderTheDebugSwitchWithoutTheDeveloperListStays)
{
    engine::Scene* running = stepper.runScene();
    GameSettings::getInstance()->setDebugMode(true);
    // Emptying the list takes its menu entry away, which leaves goToMainMenu with no target.
    DebugMenuList::getInstance()->clear();
    ASSERT_EQ(DebugMenuList::getInstance()->getMenuEntry(), nullptr);
    setCurrentSceneInfo(&a);
    const std::string before = Logger::getInstance()->getText();

    goToMainMenu();
    // Longer than the one-second fade used above, so a change started by mistake would have time
    // to show. Entry, counter and running scene must all be as before, with a log line as the only
    // trace.
    stepper.stepSeconds(2.0f);
    EXPECT_EQ(getCurrentSceneInfo(), &a);
    EXPECT_EQ(a.unloadManagers, 0);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), running);
    EXPECT_NE(Logger::getInstance()->getText().find("goToMainMenu - no developer level list", before.size()),
              std::string::npos);
    // Drops the emptied list so that it does not carry over into later tests.
    DebugMenuList::destroyInstance();
}

} // namespace
