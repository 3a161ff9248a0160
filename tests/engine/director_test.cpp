/*
 * Checks how the director changes scenes, pauses, keeps its matrix stack, owns its view and orders
 * the events of a frame. Scene changes and end() are only requests that the next step carries out,
 * so the tests call them, step once and then compare. Three small helper classes report what
 * happens: a scene writes its life-cycle calls to a log, a node keeps the matrix it was drawn
 * with, and a view counts its own destruction. The director is one shared instance, so each test
 * has to leave it usable for the next.
 */
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLView.h"
#include "engine/renderer/Renderer.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A scene that records its life-cycle calls into a shared log.
class RecordingScene final : public Scene {
public:
    // Gives an autoreleased scene, so a caller that does not hand it to the director loses it. The
    // log and the optional flag are borrowed and written to as late as the destructor, so both
    // must outlive the scene.
    static RecordingScene* create(std::vector<std::string>* log, const std::string& name, bool* destroyed = nullptr)
    {
        auto* scene = new RecordingScene();
        scene->_log = log;
        scene->_destroyed = destroyed;
        scene->setName(name);
        scene->init();
        scene->autorelease();
        return scene;
    }
    ~RecordingScene() override
    {
        if (_destroyed) *_destroyed = true;
    }
    // In each override the base call comes first, so an entry means that the base class has
    // finished that stage.
    void onEnter() override { Scene::onEnter(); _log->push_back(getName() + ".onEnter"); }
    void onEnterTransitionDidFinish() override { Scene::onEnterTransitionDidFinish(); _log->push_back(getName() + ".didFinish"); }
    void onExitTransitionDidStart() override { Scene::onExitTransitionDidStart(); _log->push_back(getName() + ".didStart"); }
    void onExit() override { Scene::onExit(); _log->push_back(getName() + ".onExit"); }
    void cleanup() override { Scene::cleanup(); _log->push_back(getName() + ".cleanup"); }

private:
    std::vector<std::string>* _log = nullptr;
    bool* _destroyed = nullptr;
};

using Log = std::vector<std::string>;

// A node that keeps the transform it was last drawn with.
class TransformProbe final : public Node {
public:
    static TransformProbe* create()
    {
        auto* node = new TransformProbe();
        node->init();
        node->autorelease();
        return node;
    }
    // The matrix is copied, because the reference is only good for the duration of the call.
    void draw(Renderer*, const Mat4& transform, uint32_t) override { drawnWith = transform; }
    Mat4 drawnWith;
};

// A windowless view that reports when it is freed.
class CountedView final : public GLView {
public:
    // The counter belongs to the test and is written in the destructor, so it has to outlive the
    // view.
    explicit CountedView(int* freed) : _freed(freed) {}
    ~CountedView() override { ++*_freed; }

private:
    int* _freed;
};

} // namespace

TEST(Director, PushAndPopSendTheLifeCycleCalls)
{
    Log log; // outlives the stepper, which purges (and exits) the scenes
    FrameStepper stepper;
    bool topDestroyed = false;
    Director* director = Director::getInstance();
    stepper.runScene(RecordingScene::create(&log, "base"));
    // runScene returns with the scene already entered, so no extra step is needed here.
    EXPECT_EQ(log, (Log{"base.onEnter", "base.didFinish"}));

    log.clear();
    Scene* top = RecordingScene::create(&log, "top", &topDestroyed);
    director->pushScene(top);
    EXPECT_TRUE(log.empty()); // changes happen in the next frame
    stepper.step();
    // There is no base.cleanup, since the base scene stays on the stack below and will be entered
    // again.
    EXPECT_EQ(log, (Log{"base.didStart", "base.onExit", "top.onEnter", "top.didFinish"}));
    EXPECT_EQ(director->getRunningScene(), top);

    log.clear();
    director->popScene();
    stepper.step();
    // The popped scene will not come back, so it does get its cleanup, and this happens before the
    // scene below is entered.
    EXPECT_EQ(log, (Log{"top.didStart", "top.onExit", "top.cleanup", "base.onEnter", "base.didFinish"}));
    EXPECT_EQ(director->getRunningScene()->getName(), "base");
    EXPECT_TRUE(topDestroyed); // released with the frame that popped it
}

TEST(Director, ReplaceSceneCleansUpTheOldSceneAfterTheFrame)
{
    Log log; // outlives the stepper, which purges (and exits) the scenes
    FrameStepper stepper;
    bool oldDestroyed = false;
    Director* director = Director::getInstance();
    stepper.runScene(RecordingScene::create(&log, "old", &oldDestroyed));
    log.clear();
    director->replaceScene(RecordingScene::create(&log, "new"));
    EXPECT_FALSE(oldDestroyed);
    stepper.step();
    // Unlike a push, a replace cleans up the old scene, and it does so before the new one is
    // entered.
    EXPECT_EQ(log, (Log{"old.didStart", "old.onExit", "old.cleanup", "new.onEnter", "new.didFinish"}));
    EXPECT_TRUE(oldDestroyed);
    // The new scene took the old one's place on the stack and was not put on top of it.
    EXPECT_EQ(director->getSceneCount(), 1u);

    // Popping the last scene ends the director; a replace in the same frame must not crash.
    director->popScene();
    director->replaceScene(RecordingScene::create(&log, "late"));
    stepper.step();
    EXPECT_TRUE(director->isEnding());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // The director is shared, so its ended state is cleared before other tests use it.
    director->purge();
}

TEST(Director, PausedAndStoppedStates)
{
    FrameStepper stepper;
    Director* director = Director::getInstance();
    stepper.runScene();
    EXPECT_EQ(director->getRenderer()->getDrawnBatches(), 0u);
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    // The later totals are compared with this base, so the frames that runScene may have used do
    // not matter.
    unsigned int frames = director->getTotalFrames();

    int updates = 0;
    // The address of the counter serves only as the key for the target. An interval of 0 calls the
    // function once per updated frame.
    director->getScheduler()->schedule([&](float) { ++updates; }, &updates, 0.0f, false, "count");
    stepper.step(2);
    int running = updates;
    director->pause();
    stepper.step(3);
    EXPECT_EQ(updates, running);
    // Two running frames and three paused ones make 5.
    EXPECT_EQ(director->getTotalFrames(), frames + 5); // still drawing
    director->resume();
    stepper.step();
    // One step gives one update; the paused frames are not made up for.
    EXPECT_EQ(updates, running + 1);

    director->stopAnimation();
    stepper.step(3);
    // Stopping halts the frames themselves, unlike pausing: only the step after resume was added,
    // 5 + 1 = 6.
    EXPECT_EQ(director->getTotalFrames(), frames + 6);
    director->startAnimation();
    stepper.step();
    EXPECT_EQ(director->getTotalFrames(), frames + 7);
}

TEST(Director, MatrixStack)
{
    FrameStepper stepper;
    Director* director = Director::getInstance();
    const auto mv = MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW;
    director->pushMatrix(mv);
    director->loadMatrix(mv, Mat4::translation(1.0f, 2.0f, 0.0f));
    // Matrices are stored by columns, so elements 12 and 13 hold the x and y translation.
    EXPECT_EQ(director->getMatrix(mv).m[12], 1.0f);
    director->popMatrix(mv);
    EXPECT_TRUE(director->getMatrix(mv).isIdentity());
    // The projection maps the win size onto clip space.
    Vec3 corner = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION)
                      .transformPoint(Vec3(director->getWinSize().width, director->getWinSize().height, 0.0f));
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
}

TEST(Director, VisitWithoutArgumentsDrawsUnderTheCurrentModelView)
{
    FrameStepper stepper;
    Director* director = Director::getInstance();
    const auto mv = MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW;
    // The probe has no parent and lives on its autorelease reference alone, so no frame may be
    // stepped before its last use.
    TransformProbe* probe = TransformProbe::create();
    probe->setPosition(5.0f, 7.0f);

    // As inside a render texture's begin() or another node's draw: the stack's top is the parent.
    director->pushMatrix(mv);
    director->loadMatrix(mv, Mat4::translation(100.0f, 200.0f, 0.0f));
    probe->visit();
    director->popMatrix(mv);
    // The parent's 100 and the node's own 5 add up to 105; in y, 200 + 7 = 207. If the stack's top
    // were ignored, these would be 5 and 7.
    EXPECT_FLOAT_EQ(probe->drawnWith.m[12], 105.0f);
    EXPECT_FLOAT_EQ(probe->drawnWith.m[13], 207.0f);

    // Outside a frame the stack holds identity.
    probe->visit();
    EXPECT_FLOAT_EQ(probe->drawnWith.m[12], 5.0f);
    EXPECT_FLOAT_EQ(probe->drawnWith.m[13], 7.0f);
    EXPECT_TRUE(director->getMatrix(mv).isIdentity());
}

TEST(Director, AdoptedViewIsFreedByEndAndLentViewIsNot)
{
    Director* director = Director::getInstance();
    int freed = 0;
    {
        FrameStepper stepper;
        stepper.runScene();
        // Adopting passes ownership, so the test keeps no pointer of its own and learns of the
        // deletion through the counter.
        director->adoptOpenGLView(new CountedView(&freed));
        EXPECT_TRUE(director->ownsOpenGLView());
        // The view is still there after this call; the step below carries out the end and frees
        // it.
        director->end();
        stepper.step();
        EXPECT_EQ(freed, 1);
        EXPECT_EQ(director->getOpenGLView(), nullptr);
        EXPECT_FALSE(director->ownsOpenGLView());
        director->purge();
    }

    // Replacing an adopted view frees it; a lent view is only detached.
    CountedView lent(&freed);
    director->adoptOpenGLView(new CountedView(&freed));
    director->setOpenGLView(&lent);
    // One view was freed in the block above and the second just now by its replacement. Detaching
    // the lent view below must leave the count at 2.
    EXPECT_EQ(freed, 2);
    director->setOpenGLView(nullptr);
    EXPECT_EQ(freed, 2);
    director->purge();
}

TEST(Director, FrameEventsSurroundUpdateAndDrawing)
{
    FrameStepper stepper;
    Scene* scene = stepper.runScene();
    Director* director = Director::getInstance();
    EventDispatcher* dispatcher = director->getEventDispatcher();
    Log log;
    for (const char* name : {Director::EVENT_BEFORE_UPDATE, Director::EVENT_AFTER_UPDATE, Director::EVENT_AFTER_VISIT,
                             Director::EVENT_AFTER_DRAW}) {
        // The name is captured by value because the loop variable is gone when the event arrives;
        // the log is shared by reference.
        dispatcher->addCustomEventListener(name, [&log, name](EventCustom*) { log.push_back(name); });
    }
    director->getScheduler()->schedule([&](float) { log.push_back("update"); }, scene, 0.0f, false, "log");
    // Two frames run first and are thrown away, so that the log compared below holds exactly one
    // whole frame.
    stepper.step(2);
    log.clear();
    stepper.step();
    EXPECT_EQ(log, (Log{"director_before_update", "update", "director_after_update", "director_after_visit",
                        "director_after_draw"}));

    // Paused: no update and no update events, but the frame is still drawn.
    log.clear();
    director->pause();
    stepper.step();
    EXPECT_EQ(log, (Log{"director_after_visit", "director_after_draw"}));
    director->resume();
}
