/*
 * Checks the helpers that turn bone poses into node positions in pixels and body positions in
 * metres, at 20 pixels per metre. The fixture writes a small skeleton to a temporary folder, loads
 * it and puts it into a parent node that serves as the target space. The tests then compare bones,
 * a marker node and a Box2D body with hand-worked values.
 */
#include "app/helpers/SpineBoneHelpers.h"

#include "engine/nodes/Node.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "support/SkeletonBuilder.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace spinebonehelperstest
{
// A skeleton node at (100, 50) in a layer: root, "arm" 10 points out turned 90 degrees and
// scaled (2, 3), "hand" 5 points along the arm (10 after the arm's scale).
class SpineBoneHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SkeletonBuilder builder;
        builder.bone("root")
            .bone("arm", "root", 10.0f, 0.0f, 90.0f, 5.0f, 2.0f, 3.0f)
            .bone("hand", "arm", 5.0f, 0.0f, 0.0f)
            .slot("armSlot", "arm", "armImage")
            .region("armSlot", "armImage", 4, 2);
        const std::string folder = SkeletonBuilder::makeTempFolder();
        ASSERT_TRUE(builder.write(folder));
        _skeleton = skeleton::SkeletonAnimation::createWithJsonFile(folder + "/skeleton.json", folder + "/skeleton.atlas");
        ASSERT_NE(_skeleton, nullptr);
        ASSERT_TRUE(_skeleton->isLoaded());
        _space = engine::Node::create();
        // The parent is held for the whole test and released in TearDown().
        _space->retain();
        _space->addChild(_skeleton);
        _skeleton->setPosition(100.0f, 50.0f);
        // Works out the bones' world poses now, as no frame runs before the tests read them.
        _skeleton->updateWorldTransform();
        b2BodyDef def;
        def.type = b2_dynamicBody;
        _body = _world.CreateBody(&def);
    }
    void TearDown() override
    {
        // Still null if an assertion in SetUp() failed earlier, because TearDown() runs even then.
        if (_space)
            _space->release();
    }

    b2World _world{b2Vec2(0.0f, 0.0f)};
    b2Body* _body = nullptr;
    engine::Node* _space = nullptr;
    skeleton::SkeletonAnimation* _skeleton = nullptr;
};

TEST_F(SpineBoneHelpersTest, PositionsAndRotations)
{
    const skeleton::Bone* hand = _skeleton->findBone("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_FLOAT_EQ(spineBoneWorldRotation(hand), 90.0f);
    EXPECT_FLOAT_EQ(spineBoneWorldRotation(nullptr), 0.0f);

    const engine::Vec2 arm = spineBonePositionByName(_skeleton, "arm", _space);
    // The skeleton's (100, 50) plus the arm's (10, 0) is (110, 50) pixels, or (5.5, 2.5) metres.
    EXPECT_NEAR(arm.x, 5.5f, 1e-4);
    EXPECT_NEAR(arm.y, 2.5f, 1e-4);
    const engine::Vec2 handPoint = spineBoneBodyPosition(_skeleton, hand, _space);
    EXPECT_NEAR(handPoint.x, 5.5f, 1e-4);
    // The arm points up and doubles the hand's 5 to 10, so the hand is at (110, 60) pixels.
    EXPECT_NEAR(handPoint.y, 3.0f, 1e-4);
    EXPECT_NEAR(spineBoneDistance(_skeleton, _space, "arm", "hand"), 0.5f, 1e-4);

    // World position scaled by the bone's own scale: arm (10, 0) x (2, 3).
    const engine::Vec2 scaled = spineBoneScaledWorldPosition(_skeleton, _space, "arm");
    // This helper answers in pixels: 100 + 10 x 2 = 120, and 50 + 0 x 3 = 50.
    EXPECT_NEAR(scaled.x, 120.0f, 1e-3);
    EXPECT_NEAR(scaled.y, 50.0f, 1e-3);
    const engine::Vec2 missing = spineBoneScaledWorldPosition(_skeleton, _space, "no_such_bone");
    EXPECT_EQ(missing.x, 0.0f);
    EXPECT_EQ(missing.y, 0.0f);

    engine::Node* marker = engine::Node::create();
    placeNodeOnSpineBone(marker, _skeleton, hand, _space);
    EXPECT_NEAR(marker->getPosition().x, 110.0f, 1e-3);
    EXPECT_NEAR(marker->getPosition().y, 60.0f, 1e-3);
    EXPECT_NEAR(marker->getRotation(), 90.0f, 1e-4);
}

TEST_F(SpineBoneHelpersTest, BodiesFollowTheMirrorRule)
{
    const skeleton::Bone* hand = _skeleton->findBone("hand");
    moveBodyToSpineBoneWorld(_body, _skeleton, hand, _space);
    EXPECT_NEAR(_body->GetPosition().x, 5.5f, 1e-4);
    EXPECT_NEAR(_body->GetPosition().y, 3.0f, 1e-4);
    EXPECT_NEAR(_body->GetAngle(), 90.0f * 0.017453292f, 1e-5);

    // Turning the node as well shows how its rotation enters each rule; at 0 degrees the sign
    // could not be seen.
    _skeleton->setRotation(10.0f);
    struct Case
    {
        bool mirrored;
        float expectedDegrees;
    };
    // Unmirrored, the node's rotation is subtracted from the bone's and the offset added: 90 - 10
    // + 5 = 85. Mirrored, their sum is taken from the offset: 5 - 100 = -95.
    for (const Case& c : {Case{false, 90.0f - 10.0f + 5.0f}, Case{true, 5.0f - (10.0f + 90.0f)}})
    {
        moveBodyToSpineBone(_body, _skeleton, hand, _space, 5.0f, c.mirrored);
        EXPECT_NEAR(_body->GetAngle(), c.expectedDegrees * 0.017453292f, 1e-5) << c.mirrored;
        const b2Transform transform = spineBoneTransform(_skeleton, _space, c.mirrored, "hand", 5.0f);
        // b2Rot::GetAngle() gives an angle within half a turn of zero, which holds for both 85 and
        // -95 degrees.
        EXPECT_NEAR(transform.q.GetAngle(), c.expectedDegrees * 0.017453292f, 1e-5);
        EXPECT_NEAR(transform.p.x, _body->GetPosition().x, 1e-5);
    }
    moveBodyToSpineBoneWorld(_body, _skeleton, hand, _space);
    // The world variant adds the two rotations, 10 + 90, with no offset or mirroring.
    EXPECT_NEAR(_body->GetAngle(), 100.0f * 0.017453292f, 1e-5);

    // A missing bone leaves the body where it is.
    const b2Vec2 before = _body->GetPosition();
    moveBodyToSpineBoneByName(_body, _skeleton, "no_such_bone", _space, 0.0f, false);
    EXPECT_EQ(_body->GetPosition(), before);
}

TEST_F(SpineBoneHelpersTest, SlotAttachmentOffset)
{
    const engine::Vec2 offset = spineSlotAttachmentOffset(_skeleton->findSlot("armSlot"));
    // Asks only that an offset is found, not for its exact value; a null slot gives zero.
    EXPECT_NE(offset.x, 0.0f);
    const engine::Vec2 none = spineSlotAttachmentOffset(nullptr);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
}
} // namespace spinebonehelperstest
