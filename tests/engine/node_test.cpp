/*
 * Checks the node tree and the maths under it without looking at pixels. Drawing order is seen
 * through nodes that write their names to a shared log when a frame is stepped, while the other
 * node tests query transforms, displayed colours or running state directly after a change. A
 * FrameStepper is set up first in each node test, and a scene run through it is what makes added
 * nodes draw and count as running. The last test needs neither, as it works on plain values.
 */
#include "engine/base/Director.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A node that notes its name when drawn.
class DrawRecorder final : public Node {
public:
    static DrawRecorder* create(std::vector<std::string>* log, const std::string& name)
    {
        auto* node = new DrawRecorder();
        // The log is borrowed, so the vector has to live for as long as the node can still be
        // drawn.
        node->_log = log;
        node->setName(name);
        node->autorelease();
        return node;
    }
    void draw(Renderer*, const Mat4&, uint32_t) override { _log->push_back(getName()); }

private:
    std::vector<std::string>* _log = nullptr;
};

void expectNear(const Vec2& actual, const Vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace

TEST(Node, ChildrenDrawBySortedZThenInsertionOrder)
{
    FrameStepper stepper;
    Scene* scene = stepper.runScene();
    std::vector<std::string> drawn;
    Node* parent = DrawRecorder::create(&drawn, "parent");
    scene->addChild(parent);
    parent->addChild(DrawRecorder::create(&drawn, "first z1"), 1);
    parent->addChild(DrawRecorder::create(&drawn, "z-1"), -1);
    parent->addChild(DrawRecorder::create(&drawn, "second z1"), 1);

    stepper.step();
    // Children below zero draw before their parent, and those at zero or above draw after it. The
    // two at z 1 keep the order in which they were added.
    EXPECT_EQ(drawn, (std::vector<std::string>{"z-1", "parent", "first z1", "second z1"}));

    // Reordering to the same z puts a child behind its siblings of that z.
    parent->getChildByName("first z1")->setLocalZOrder(0);
    // Going to 0 and back leaves the z value as it was but counts as a new arrival, so this child
    // now follows "second z1".
    parent->getChildByName("first z1")->setLocalZOrder(1);
    drawn.clear();
    stepper.step();
    EXPECT_EQ(drawn, (std::vector<std::string>{"z-1", "parent", "second z1", "first z1"}));

    // Invisible nodes and their children are skipped.
    parent->getChildByName("z-1")->setVisible(false);
    drawn.clear();
    stepper.step();
    EXPECT_EQ(drawn, (std::vector<std::string>{"parent", "second z1", "first z1"}));
}

TEST(Node, LookupAndRemoval)
{
    FrameStepper stepper;
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    // The type of the third argument picks the overload: a number sets the tag, a string sets the
    // name.
    parent->addChild(a, 0, 7);
    parent->addChild(b, 0, "b");
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("b"), b);
    EXPECT_EQ(a->getParent(), parent);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(a->getParent(), nullptr);
    b->removeFromParent();
    EXPECT_EQ(parent->getChildrenCount(), 0);
}

TEST(Node, ConvertToWorldSpaceWithRotatedScaledParent)
{
    FrameStepper stepper;
    Node* parent = Node::create();
    parent->setPosition(100.0f, 50.0f);
    parent->setRotation(90.0f); // clockwise
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setPosition(10.0f, 0.0f);
    parent->addChild(child);

    // Clockwise 90 degrees turns +x into -y; scale 2 doubles.
    expectNear(parent->convertToWorldSpace(Vec2(10.0f, 0.0f)), Vec2(100.0f, 30.0f));
    // Worked through: the child's offset makes (0, 5) into (10, 5), scale 2 gives (20, 10), the
    // clockwise turn gives (10, -20), and adding (100, 50) ends at (110, 30).
    expectNear(child->convertToWorldSpace(Vec2(0.0f, 5.0f)), Vec2(110.0f, 30.0f));
    expectNear(child->convertToNodeSpace(Vec2(110.0f, 30.0f)), Vec2(0.0f, 5.0f));

    // Anchor point moves the origin of the node's space.
    Node* box = Node::create();
    box->setContentSize(Size(40.0f, 20.0f));
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->setPosition(200.0f, 100.0f);
    // The anchor lies at half of 40 x 20, so the box's corner is (20, 10) below and left of its
    // position: (180, 90). The AR variants measure from the anchor instead and give the position
    // itself.
    expectNear(box->convertToWorldSpace(Vec2::ZERO), Vec2(180.0f, 90.0f));
    expectNear(box->convertToWorldSpaceAR(Vec2::ZERO), Vec2(200.0f, 100.0f));
    expectNear(box->convertToNodeSpaceAR(Vec2(200.0f, 100.0f)), Vec2::ZERO);
    Rect bb = box->getBoundingBox();
    EXPECT_FLOAT_EQ(bb.getMinX(), 180.0f);
    // The top edge is 90 + 20 = 110.
    EXPECT_FLOAT_EQ(bb.getMaxY(), 110.0f);
    // With the anchor ignored, the position places the corner itself, so the offset of (20, 10)
    // disappears.
    box->setIgnoreAnchorPointForPosition(true);
    expectNear(box->convertToWorldSpace(Vec2::ZERO), Vec2(200.0f, 100.0f));

    // A transform times its inverse has to give the identity, up to float rounding.
    Mat4 roundTrip = parent->getNodeToWorldTransform() * parent->getWorldToNodeTransform();
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(roundTrip.m[i], Mat4::IDENTITY.m[i], 1e-5f);
    }
}

TEST(Node, CascadeOpacityAndColor)
{
    FrameStepper stepper;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255); // cascading is off by default
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 128);
    // The two opacities multiply: 128 * 128 / 255 is about 64. getOpacity() still returns the
    // node's own 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    // A child added later picks up the cascaded value too.
    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(false);
    // This 128 is now the child's own opacity, no longer the parent's share.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    // White times the parent's colour is that colour, so the child shows it unchanged while its
    // own colour stays white.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    EXPECT_EQ(child->getColor(), Color3B::WHITE);
}

TEST(Node, LifeCycleFollowsTheRunningScene)
{
    FrameStepper stepper;
    Scene* scene = stepper.runScene();
    Node* node = Node::create();
    EXPECT_FALSE(node->isRunning());
    scene->addChild(node);
    EXPECT_TRUE(node->isRunning());
    // The extra reference keeps the node alive after its parent lets go, so isRunning() can still
    // be asked.
    node->retain();
    node->removeFromParent();
    EXPECT_FALSE(node->isRunning());
    node->release();

    LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 40));
    ASSERT_NE(layer, nullptr);
    // Without a size argument the layer takes the size of the window.
    EXPECT_EQ(layer->getContentSize(), Director::getInstance()->getWinSize());
    EXPECT_EQ(layer->getDisplayedColor4B(), Color4B(10, 20, 30, 40));
    layer->changeWidth(5.0f);
    EXPECT_EQ(layer->getContentSize().width, 5.0f);
}

TEST(Math, VectorsAndRects)
{
    // A zero vector has no direction, and normalizing it must give zero rather than a division by
    // zero.
    Vec2 zero = Vec2::ZERO.getNormalized();
    EXPECT_EQ(zero, Vec2::ZERO);
    expectNear(Vec2(3.0f, 4.0f).getNormalized(), Vec2(0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Vec2(3.0f, 4.0f).length(), 5.0f);
    EXPECT_NEAR(Vec2(1.0f, 0.0f).getAngle(Vec2(0.0f, 1.0f)), 1.5707963f, 1e-5f);
    expectNear(Vec2(1.0f, 0.0f).rotateByAngle(Vec2::ZERO, 1.5707963f), Vec2(0.0f, 1.0f));
    // 1 * 4 - 2 * 3 = -2; the sign tells which side the second vector lies on.
    EXPECT_FLOAT_EQ(Vec2(1.0f, 2.0f).cross(Vec2(3.0f, 4.0f)), -2.0f);

    Rect r(0.0f, 0.0f, 10.0f, 10.0f);
    // The far edges belong to the rectangle, so the corner (10, 10) is inside.
    EXPECT_TRUE(r.containsPoint(Vec2(10.0f, 10.0f)));
    EXPECT_FALSE(r.containsPoint(Vec2(10.1f, 5.0f)));
    EXPECT_TRUE(r.intersectsRect(Rect(9.0f, 9.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(r.intersectsRect(Rect(11.0f, 0.0f, 5.0f, 5.0f)));

    Mat4 singular = Mat4::ZERO;
    // A matrix of zeros has determinant 0, so inverse() has to report failure.
    EXPECT_FALSE(singular.inverse());
}
