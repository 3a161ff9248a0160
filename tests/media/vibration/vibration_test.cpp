/*
 * Checks controller vibrations from the level down to the motor speeds the store's input interface
 * receives. VibrationHelper creates sources at a point, on a node or on a body; each source sets
 * its vibration's left and right strength from its offset to the listener, and the vibration
 * drives the pad. Tests advance vibration time with explicit update calls and then run a scheduler
 * frame, after which the rumble calls can be read. Vibrations made by a helper also sit on a
 * global list, which the static pause, resume and level-end calls work through. Settings,
 * controllers and that list are shared by the whole process, so the fixture sets them up and puts
 * them back around each test.
 */
#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "input/SDLControllerManager.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/WorldSoundHelper.h"
#include "media/vibration/ControllerVibration.h"
#include "media/vibration/Simple2dVibrationSource.h"
#include "media/vibration/VibrationHelper.h"
#include "media/vibration/VibrationList.h"
#include "support/FakeSteamInput.h"
#include "world/objects/BaseWorldObject.h"

#include <SDL2/SDL.h>
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace
{
// An eighth of a second is exact in binary floating point, so four steps add up to exactly 0.5 and
// the tests can count frames without rounding trouble.
constexpr float kFrame = 0.125f;

/// A level world whose vibration helper the test installs.
class VibrationWorld final : public BaseLevelWorld
{
public:
    // The world gets a plain pointer. A test that installs a local helper has to clear it again
    // before that helper goes out of scope.
    void setVibrationHelper(VibrationHelper* helper) { _vibrationHelper = helper; }
};

/// A level object with a plain main node.
class NodeObject final : public BaseWorldObject
{
public:
    // Holds a reference until the destructor, so the node can be followed for as long as the
    // object exists.
    NodeObject() : _node(engine::Node::create()) { _node->retain(); }
    ~NodeObject() override { _node->release(); }
    engine::Node* getMainNode() override { return _node; }
    bool createView() override { return true; }
    int getType() override { return 68; }

private:
    engine::Node* _node;
};

// The controllers front with a store pad active and vibration on; motor speeds are read back from
// the store's rumble calls after each frame.
class VibrationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Both variables have to be set before SDL starts, as it reads them then. The dummy driver
        // needs no display, and the second turns off SDL's HIDAPI joystick drivers. The last
        // argument overwrites values already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_JOYSTICK_HIDAPI", "0", 1);
    }

    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // The list is global, so leftovers from another test would spoil the size checks.
        vibrationList().clear();
        settings = GameSettings::getInstance();
        // The settings object is a singleton. The old values are kept here and restored in
        // TearDown.
        savedType = settings->getControllerType();
        savedVibration = settings->isVibrationOn();
        settings->setControllerType(CONTROLLER_TYPE_STEAM);
        settings->setVibrationOn(true);
        // The pad is registered before the controllers front starts, so that the first frame can
        // find it.
        store.setControllers({5});
        ControllersManager::init();
        ASSERT_NE(ControllersManager::getInstance(), nullptr);
        frame();
        // Set again after that frame, so each test begins with the store pad type whatever the
        // frame has chosen.
        settings->setControllerType(CONTROLLER_TYPE_STEAM);
        // Drops rumble calls made during setup, so that lastSpeeds reports those of the test.
        store.vibrationCalls().clear();
        world = new VibrationWorld();
        mainLayer = engine::Node::create();
        mainLayer->retain();
        world->registerLayer(WorldSoundHelper::kMainLayerName, mainLayer);
        camera = engine::Node::create();
        camera->retain();
    }

    void TearDown() override
    {
        // Deleted while the store and the SDL subsystem it works with are both still there.
        delete ControllersManager::getInstance();
        camera->release();
        mainLayer->release();
        world->release();
        vibrationList().clear();
        SDL_Event event;
        // Empties the event queue, so controller events of this test do not reach the next one.
        while (SDL_PollEvent(&event))
        {
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        settings->setControllerType(savedType);
        settings->setVibrationOn(savedVibration);
    }

    void frame()
    {
        // Pending SDL events go in before the scheduler tick, so the tick already sees the
        // controllers they announce. The tick length has no bearing on how long a vibration lasts,
        // which the tests control through update.
        if (SDLControllerManager* sdl = SDLControllerManager::getInstance())
        {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                sdl->handleEvent(event);
        }
        engine::Director::getInstance()->getScheduler()->update(1.0f / 60.0f);
    }

    /// Speeds of the last rumble call, or (-1, -1) when there was none.
    std::pair<int, int> lastSpeeds()
    {
        if (store.vibrationCalls().empty())
            return {-1, -1};
        return {store.vibrationCalls().back().leftSpeed, store.vibrationCalls().back().rightSpeed};
    }

    FakeSteamInput store;
    GameSettings* settings = nullptr;
    int savedType = 0;
    bool savedVibration = false;
    VibrationWorld* world = nullptr;
    engine::Node* mainLayer = nullptr;
    engine::Node* camera = nullptr;
};

TEST_F(VibrationTest, LeftMotorTakesTheLeftStrengthNotParameterA)
{
    ControllerVibration vibration;
    // Strengths scale to a 16-bit range: 0.25 gives about 16384 and 0.5 about 32768, with a
    // tolerance of 2 for rounding. Had parameter A been used for the left motor, the value would
    // be near 58982.
    vibration.setDuration(1.0f);
    vibration.setLeftStrength(0.25f);
    vibration.setRightStrength(0.5f);
    vibration.setParameterA(0.9f);
    vibration.start();
    vibration.update(kFrame);
    frame();
    const auto speeds = lastSpeeds();
    EXPECT_NEAR(speeds.first, 0.25f * 65535.0f, 2.0f);
    EXPECT_NEAR(speeds.second, 0.5f * 65535.0f, 2.0f);
    EXPECT_FLOAT_EQ(vibration.getParameterA(), 0.9f);
}

TEST_F(VibrationTest, DurationCountsFramesAndAutoReleaseDeletesAfterStop)
{
    VibrationHelper helper(world);
    VibrationDistances distances{100.0f, 1000.0f, 100.0f, 1000.0f};
    VibrationSource* source = helper.addVibrationAt(engine::Vec2(0.0f, 0.0f), true, distances, 0.5f);
    BaseVibration* vibration = source->getVibration();
    ASSERT_EQ(vibrationList().size(), 1u);
    source->start();

    // Frames 1..4 reach 0.5 exactly and drive the motors; the fifth stops them.
    for (int i = 0; i < 4; ++i)
    {
        store.vibrationCalls().clear();
        helper.update(kFrame);
        frame();
        EXPECT_GT(lastSpeeds().first, 0) << "frame " << i + 1;
        EXPECT_FALSE(vibration->isStopped());
    }
    store.vibrationCalls().clear();
    // Stepped through the source instead of the helper, because the helper may delete an
    // auto-release vibration once it has stopped, and the next lines still read it.
    source->update(kFrame);
    EXPECT_TRUE(vibration->isStopped());
    // No frame has run since the update, so stopping reaches the motors directly.
    EXPECT_EQ(lastSpeeds(), std::make_pair(0, 0));
    ASSERT_TRUE(helper.holds(vibration));

    helper.update(kFrame);
    // The vibration is gone by now and its pointer serves as an address to look up, nothing more.
    EXPECT_FALSE(helper.holds(vibration));
    EXPECT_TRUE(vibrationList().empty());
}

TEST_F(VibrationTest, SourcesFadeWithDistanceAndPanWithEqualPower)
{
    VibrationHelper helper(world);
    helper.setListenerNode(camera);
    camera->setPosition(500.0f, 300.0f);
    const VibrationDistances distances{100.0f, 1000.0f, 100.0f, 1000.0f};
    struct Case
    {
        engine::Vec2 offset;
        float left;
        float right;
    };
    // At the centre both sides get 0.7071, whose squares add up to 1. At 600 points the fade is 1
    // - (600 - 100) / 900 = 0.4444, and 0.1520 and 0.4176 squared add up to its square, 0.1975,
    // with the stronger side facing the source. 2000 is past the far distance of 1000 and gives
    // zero.
    const Case cases[] = {
        {{0.0f, 0.0f}, 0.7071f, 0.7071f},
        {{600.0f, 0.0f}, 0.1520f, 0.4176f},
        {{-600.0f, 0.0f}, 0.4176f, 0.1520f},
        {{2000.0f, 0.0f}, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        // Offsets are added to the camera's position, so the results show that distance is
        // measured from the listener and not from the origin.
        const engine::Vec2 point(500.0f + c.offset.x, 300.0f + c.offset.y);
        VibrationSource* source = helper.addVibrationAt(point, false, distances, 10.0f);
        source->start();
        source->update(kFrame);
        EXPECT_NEAR(source->getVibration()->getLeftStrength(), c.left, 1e-4f) << c.offset.x;
        EXPECT_NEAR(source->getVibration()->getRightStrength(), c.right, 1e-4f) << c.offset.x;
    }
    // None of the four is auto-release, so they all remain in the helper.
    EXPECT_EQ(helper.getVibrationCount(), 4u);
}

TEST_F(VibrationTest, WithoutListenerASourceSitsAtTheCentre)
{
    VibrationHelper helper(world);
    // 5000 points would be far out of range, but without a listener there is nothing to measure
    // from and the source acts at full strength.
    VibrationSource* source = helper.addVibrationAt(engine::Vec2(5000.0f, 0.0f), false,
                                                    VibrationDistances{100.0f, 1000.0f, 100.0f, 1000.0f}, 1.0f);
    source->start();
    source->update(kFrame);
    EXPECT_NEAR(source->getVibration()->getLeftStrength(), 0.7071f, 1e-4f);
    EXPECT_NEAR(source->getVibration()->getRightStrength(), 0.7071f, 1e-4f);

    // Setting the listener later reaches the sources already made.
    helper.setListenerNode(camera);
    // The camera is at the origin, so the source is now 5000 points away, beyond the far distance
    // of 1000.
    source->update(kFrame);
    EXPECT_NEAR(source->getVibration()->getLeftStrength(), 0.0f, 1e-4f);
}

TEST_F(VibrationTest, PauseStopsTheMotorsAndResumeKeepsTheRemainingTime)
{
    VibrationHelper helper(world);
    VibrationSource* source =
        helper.addVibrationAt(engine::Vec2(0.0f, 0.0f), false, VibrationDistances{100.0f, 1000.0f, 100.0f, 1000.0f},
                              0.5f);
    auto* vibration = static_cast<ControllerVibration*>(source->getVibration());
    source->start();
    // Two steps bring the elapsed time to 0.25 of 0.5 seconds.
    helper.update(kFrame);
    helper.update(kFrame);

    store.vibrationCalls().clear();
    // Works through the global list and sends the zero speeds at once, without a frame.
    ControllerVibration::stopAllRegistered();
    EXPECT_EQ(lastSpeeds(), std::make_pair(0, 0));
    store.vibrationCalls().clear();
    // The update still reaches the paused vibration but must not add to its elapsed time, or the
    // remaining half would shrink.
    helper.update(kFrame);
    frame();
    EXPECT_TRUE(store.vibrationCalls().empty()) << "a paused vibration drives nothing";
    EXPECT_FLOAT_EQ(vibration->getElapsed(), 0.25f);

    ControllerVibration::resumeAllRegistered();
    // Two more steps reach 0.5 and still drive the motors, and the one after them stops the
    // vibration: the same five active steps as without a pause.
    helper.update(kFrame);
    helper.update(kFrame);
    frame();
    EXPECT_GT(lastSpeeds().first, 0);
    EXPECT_FALSE(vibration->isStopped());
    helper.update(kFrame);
    EXPECT_TRUE(vibration->isStopped());
}

TEST_F(VibrationTest, StopEndsAtOnceAndStartRunsAgainFromZero)
{
    ControllerVibration vibration;
    vibration.setDuration(0.5f);
    vibration.setStrength(0.5f);
    vibration.start();
    vibration.update(kFrame);
    store.vibrationCalls().clear();
    vibration.stop();
    EXPECT_EQ(lastSpeeds(), std::make_pair(0, 0));
    EXPECT_FALSE(vibration.isActive());

    vibration.start();
    EXPECT_TRUE(vibration.isActive());
    // isStopped keeps reading true after a restart, so isActive is the one that tells whether the
    // vibration is running.
    EXPECT_TRUE(vibration.isStopped());
    // Four steps reach 0.5 again from zero. Had the earlier 0.125 been kept, the fourth step would
    // already have ended it.
    for (int i = 0; i < 4; ++i)
        vibration.update(kFrame);
    EXPECT_TRUE(vibration.isActive());
    vibration.update(kFrame);
    EXPECT_FALSE(vibration.isActive());
}

TEST_F(VibrationTest, RemovingAndDestroyingTakeVibrationsOffTheGlobalList)
{
    // Made without the helper, so it does not appear on the global list, which holds three entries
    // below.
    ControllerVibration stranger;
    auto helper = std::make_unique<VibrationHelper>(world);
    const VibrationDistances distances{100.0f, 1000.0f, 100.0f, 1000.0f};
    BaseVibration* a = helper->addVibrationAt(engine::Vec2(0.0f, 0.0f), false, distances, 1.0f)->getVibration();
    BaseVibration* b = helper->addNodeVibration(camera, false, distances, 1.0f)->getVibration();
    b2World physics(b2Vec2(0.0f, 0.0f));
    b2BodyDef def;
    b2Body* body = physics.CreateBody(&def);
    BaseVibration* c = helper->addBodyVibration(body, false, distances, 1.0f)->getVibration();
    ASSERT_EQ(vibrationList().size(), 3u);

    // The helper must ignore a vibration it does not hold. This one lives on the stack, so
    // deleting it would be fatal.
    helper->removeVibration(&stranger);
    EXPECT_EQ(vibrationList().size(), 3u);
    helper->removeVibration(b);
    ASSERT_EQ(vibrationList().size(), 2u);
    // Removal closes the gap and keeps the order of the others.
    EXPECT_EQ(vibrationList()[0], a);
    EXPECT_EQ(vibrationList()[1], c);

    // A stopped vibration that is not auto-release stays.
    a->start();
    a->stop();
    helper->update(kFrame);
    EXPECT_TRUE(helper->holds(a));

    // Destroyed here by hand, while the physics world and the followed body still exist; at the
    // end of the scope the physics world would go first.
    helper.reset();
    EXPECT_TRUE(vibrationList().empty());
}

TEST_F(VibrationTest, LeavingALevelStopsEveryVibration)
{
    VibrationHelper helper(world);
    const VibrationDistances distances{100.0f, 1000.0f, 100.0f, 1000.0f};
    VibrationSource* a = helper.addVibrationAt(engine::Vec2(0.0f, 0.0f), true, distances, 5.0f);
    VibrationSource* b = helper.addNodeVibration(camera, false, distances, 5.0f);
    a->start();
    b->start();
    // Stops the vibrations but does not delete them, not even the auto-release one, so both can
    // still be read below.
    ControllerVibration::stopAllForLevelEnd();
    EXPECT_TRUE(a->getVibration()->isStopped());
    EXPECT_TRUE(b->getVibration()->isStopped());
    EXPECT_EQ(lastSpeeds(), std::make_pair(0, 0));
}
TEST_F(VibrationTest, WorldObjectsVibrateThroughTheLevelHelper)
{
    NodeObject object;
    object.setWorld(world);
    EXPECT_EQ(object.vibrate(nullptr, 1.0f, true, 100.0f, 1000.0f, 100.0f, 1000.0f), nullptr)
        << "no helper, no vibration";

    VibrationHelper helper(world);
    world->setVibrationHelper(&helper);
    helper.setListenerNode(camera);
    // 600 points to the right of a camera at the origin, the same placing that gives 0.4176 on the
    // right side in the distance test.
    object.getMainNode()->setPosition(600.0f, 0.0f);

    // Unlike vibrate, this hands back a vibration that has not been started, for the caller to run
    // later.
    ControllerVibration* made = object.createVibration(nullptr, 1.0f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isActive());
    EXPECT_FLOAT_EQ(made->getDuration(), 1.0f);

    ControllerVibration* running = object.vibrate(nullptr, 1.0f, true, 100.0f, 1000.0f, 100.0f, 1000.0f);
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->isActive());
    helper.update(kFrame);
    EXPECT_NEAR(running->getRightStrength(), 0.4176f, 1e-4f) << "follows the object's main node";

    // A point in metres of the main layer: 30 m at 20 points per metre.
    ControllerVibration* at = object.vibrateAt(b2Vec2(30.0f, 0.0f), 1.0f, true, 100.0f, 1000.0f, 100.0f, 1000.0f);
    helper.update(kFrame);
    EXPECT_NEAR(at->getRightStrength(), 0.4176f, 1e-4f);
    EXPECT_NE(object.vibrateOnNode(camera, 1.0f, true, 100.0f, 1000.0f, 100.0f, 1000.0f), nullptr);
    // One created and three started. The attempt made without a helper left nothing behind.
    EXPECT_EQ(helper.getVibrationCount(), 4u);
    EXPECT_EQ(vibrationList().size(), 4u);
    // The helper is a local and dies before the object and the world, so the world must not keep
    // pointing at it.
    world->setVibrationHelper(nullptr);
}
} // namespace
