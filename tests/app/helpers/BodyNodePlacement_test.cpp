/*
 * Checks that nodes are placed from a body's rendered pose, at 20 pixels per metre and with the
 * rotation turned from radians into degrees of opposite sign. PlacedBody supplies a world, a body
 * with its user data and a node; each test changes the pose or the sprite parameters and reads the
 * node back.
 */
#include "world/display/BodyNodePlacement.h"

#include "engine/nodes/Node.h"
#include "world/properties/BodyUserData.h"
#include "world/properties/SpriteParams.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace
{
// A body whose rendered pose differs from its current one, so the helpers must read the former.
struct PlacedBody
{
    b2World world{b2Vec2(0.0f, 0.0f)};
    b2Body* body = nullptr;
    BodyUserData* data = nullptr;
    engine::Node* node = engine::Node::create();

    PlacedBody()
    {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // Far from the rendered (2, 3): a helper reading this position would put the node at 2000
        // pixels.
        def.position.Set(100.0f, 100.0f);
        body = world.CreateBody(&def);
        data = new BodyUserData(body, nullptr);
        body->GetUserData().pointer = reinterpret_cast<uintptr_t>(data);
        data->renderedX = 2.0f;
        data->renderedY = 3.0f;
        data->renderedAngle = 0.5f;
        // Held until the destructor releases it.
        node->retain();
    }
    ~PlacedBody()
    {
        node->release();
        delete data;
    }
};
} // namespace

TEST(BodyNodePlacement, NodeFollowsTheRenderedPose)
{
    PlacedBody placed;
    placeNodeOnBody(placed.node, placed.body, b2Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(placed.node->getPosition().x, 40.0f);
    EXPECT_FLOAT_EQ(placed.node->getPosition().y, 60.0f);
    EXPECT_NEAR(placed.node->getRotation(), -0.5f * 57.29578f, 1e-3);

    // A local offset turns with the body.
    placed.data->renderedAngle = b2_pi / 2.0f;
    // A quarter turn takes (1, 0) to (0, 1), so the point is (2, 4) in metres and (40, 80) in
    // pixels.
    placeNodeOnBody(placed.node, placed.body, b2Vec2(1.0f, 0.0f));
    EXPECT_NEAR(placed.node->getPosition().x, 40.0f, 1e-3);
    EXPECT_NEAR(placed.node->getPosition().y, 80.0f, 1e-3);
}

TEST(BodyNodePlacement, ImageParamsAndFollowFlags)
{
    PlacedBody placed;
    placed.data->renderedAngle = 0.0f;
    SpriteParams params;
    params.center.Set(1.0f, 0.0f);
    params.angle = 0.25f;
    // The image centre is added to the body: (2 + 1, 3) metres gives (60, 60) pixels.
    placeNodeOnBodyImage(placed.node, placed.body, &params);
    EXPECT_FLOAT_EQ(placed.node->getPosition().x, 60.0f);
    EXPECT_FLOAT_EQ(placed.node->getPosition().y, 60.0f);
    EXPECT_NEAR(placed.node->getRotation(), -0.25f * 57.29578f, 1e-3);

    params.followPosition = false;
    params.followRotation = false;
    placed.node->setPosition(1.0f, 1.0f);
    placed.node->setRotation(5.0f);
    // With both flags off the node keeps the position and rotation just set.
    placeNodeOnBodyImage(placed.node, placed.body, &params);
    EXPECT_FLOAT_EQ(placed.node->getPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(placed.node->getRotation(), 5.0f);
    // This variant places the node even though followPosition is off.
    placeNodeOnBodyAt(placed.node, placed.body, &params);
    EXPECT_FLOAT_EQ(placed.node->getPosition().x, 60.0f);

    // Without a body the image centre is a world position.
    placeNodeOnBodyImage(placed.node, nullptr, &params);
    placeNodeOnBodyAt(placed.node, nullptr, &params);
    // The centre (1, 0) alone, times 20.
    EXPECT_FLOAT_EQ(placed.node->getPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(placed.node->getPosition().y, 0.0f);
}
