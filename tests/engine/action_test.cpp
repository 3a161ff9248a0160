/*
 * Checks the timing, the combination and the removal of node actions by stepping a running scene
 * one frame at a time. An action's first step only starts its clock, so one lasting n frames needs
 * n + 1 steps; most step counts below follow from that. The tests share a fixture with a scene and
 * one node, start actions on nodes and then read positions, opacity or action counts. The later
 * tests stop actions in the middle of a step, clear them through the manager and run one on a node
 * outside the scene.
 */
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace actiontest
{

// A running scene with one node in it.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = stepper.runScene();
        // The node comes back autoreleased; adding it to the scene is what keeps it alive over the
        // following frames.
        node = Node::create();
        scene->addChild(node);
    }

    FrameStepper stepper;
    Scene* scene = nullptr;
    Node* node = nullptr;
};

// runAction before frame 1; frame 1 takes the first step, which only starts the clock; frames
// 2..61 add 60 x 1/60 s. The delay therefore ends, and the function runs, in frame 61.
TEST_F(ActionTest, DelayThenCallFuncRunsOnceInFrame61)
{
    int calls = 0;
    int callFrame = -1;
    node->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([&] {
                                         ++calls;
                                         // The frame in progress is not yet in getFrames while the
                                         // function runs, hence the 1 added.
                                         callFrame = stepper.getFrames() + 1;
                                     }),
                                     nullptr));
    int start = stepper.getFrames();
    // 120 steps are about twice what is needed, so a second call would be noticed.
    for (int i = 0; i < 120; ++i) {
        stepper.step();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callFrame - start, 61);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, FadeToReachesTargetExactlyAtTheEnd)
{
    node->setOpacity(255);
    node->runAction(FadeTo::create(1.0f, 0));
    stepper.step(60);
    EXPECT_GT(node->getOpacity(), 0); // not yet: 59 of 60 counted steps
    stepper.step();
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    node->runAction(FadeIn::create(0.5f));
    // Half a second is 30 counted steps, and the first step only starts the clock: 31.
    stepper.step(31);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTest, SpawnEndsWithTheLongerAction)
{
    FrameStepper& s = stepper;
    node->runAction(Spawn::create(MoveTo::create(0.5f, Vec2(50.0f, 0.0f)), ScaleTo::create(1.0f, 3.0f), nullptr));
    s.step(31); // the move has ended
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
    // At half time the scale has gone from 1 to about 1 + 2 x 0.5 = 2.
    EXPECT_LT(node->getScale(), 3.0f);
    // The spawn counts as one running action, however many it holds.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    s.step(30);
    EXPECT_FLOAT_EQ(node->getScale(), 3.0f);
    s.step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, NewActionsDoNotStopRunningOnesAndTagsFindThem)
{
    Action* move = node->runAction(MoveBy::create(1.0f, Vec2(60.0f, 0.0f)));
    move->setTag(3);
    Action* rotate = node->runAction(RotateBy::create(1.0f, 90.0f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2);
    EXPECT_EQ(node->getActionByTag(3), move);
    stepper.step(61);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
    EXPECT_FLOAT_EQ(node->getRotation(), 90.0f);
    (void)rotate;

    node->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)))->setTag(9);
    // 199 counted steps are about 3.3 turns, so the repeat has restarted several times and must
    // still be found by its tag.
    stepper.step(200);
    EXPECT_NE(node->getActionByTag(9), nullptr);
    node->stopActionByTag(9);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
}

TEST_F(ActionTest, StoppingDuringStepIsSafe)
{
    // A CallFunc that stops every action of its node, itself and its sequence included.
    int after = 0;
    node->runAction(MoveBy::create(2.0f, Vec2(10.0f, 0.0f)));
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { node->stopAllActions(); }),
                                     CallFunc::create([&] { ++after; }), nullptr));
    // The delay of 0.1 s ends after a few frames, but the move would run for 120. A count of zero
    // at frame 30 therefore means that the move was stopped, not that it finished.
    stepper.step(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    // RemoveSelf frees the node while its action runs.
    Node* doomed = Node::create();
    scene->addChild(doomed);
    doomed->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create(), nullptr));
    stepper.step(10);
    // Only the fixture's node is left; the doomed one went after about 0.05 s, well within the 10
    // frames.
    EXPECT_EQ(scene->getChildrenCount(), 1);
}

TEST_F(ActionTest, RemoveAllActionsStopsEveryTarget)
{
    // Several targets in a row: removing one must not make the loop skip the next.
    std::vector<Node*> nodes{node};
    for (int i = 0; i < 4; ++i) {
        nodes.push_back(Node::create());
        scene->addChild(nodes.back());
    }
    for (Node* n : nodes) {
        n->runAction(MoveBy::create(1.0f, Vec2(10.0f, 0.0f)));
    }
    ActionManager* manager = Director::getInstance()->getActionManager();
    // The manager counts over all targets: five nodes with one action each.
    EXPECT_EQ(manager->getNumberOfRunningActions(), 5);
    manager->removeAllActions();
    EXPECT_EQ(manager->getNumberOfRunningActions(), 0);
    for (Node* n : nodes) {
        EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    }
    // Steps after the removal show that no action still moves the node, beyond the counts being
    // zero.
    stepper.step(5);
    EXPECT_EQ(node->getPositionX(), 0.0f);
}

TEST_F(ActionTest, RepeatAndEases)
{
    int calls = 0;
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr), 3));
    // Three rounds of 0.1 s take about 18 counted steps. A fourth would be over by about step 25,
    // so 40 steps would show it.
    stepper.step(40);
    EXPECT_EQ(calls, 3);

    Node* eased = Node::create();
    scene->addChild(eased);
    eased->runAction(EaseOut::create(MoveTo::create(1.0f, Vec2(100.0f, 0.0f)), 2.0f));
    stepper.step(31);
    EXPECT_GT(eased->getPositionX(), 50.0f); // eased out: ahead of linear at half time
    stepper.step(30);
    EXPECT_FLOAT_EQ(eased->getPositionX(), 100.0f);

    Node* blinking = Node::create();
    scene->addChild(blinking);
    blinking->runAction(Blink::create(0.5f, 3));
    // The blink lasts 30 counted steps; going past its end checks that the node is left visible
    // and not in an off phase.
    stepper.step(40);
    EXPECT_TRUE(blinking->isVisible());

    node->runAction(Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create(), nullptr));
    // Hide takes no time, so it acts in the very first step, and the delay then keeps the node
    // hidden for about six more.
    stepper.step();
    EXPECT_FALSE(node->isVisible());
    stepper.step(10);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, ActionsOfNodesOutsideTheSceneWaitAndResume)
{
    // The parent's reference goes with the removal, so this one keeps the node alive until it is
    // added back.
    node->retain();
    node->removeFromParentAndCleanup(false);
    node->runAction(MoveBy::create(0.5f, Vec2(10.0f, 0.0f)));
    // 60 steps would be enough to finish the half-second move, so x staying at 0 shows that no
    // time was counted.
    stepper.step(60);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    scene->addChild(node);
    // The move still takes its full length from here: 30 counted steps, with the rest to spare.
    stepper.step(60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    // Balances the retain above; the scene holds the node now.
    node->release();
}
} // namespace actiontest
