/*
 * Works the level world's debug layer by hand: pressing picks a body and may tie a mouse joint to
 * it, holding moves the joint's target, and releasing, hiding the layer or losing the body ends
 * the drag. The fixture gives each test default debug settings, debug mode switched on and a level
 * without gravity, so only the joint pulls on a body. A test changes settings and adds bodies
 * first and then calls start(), because initialising the world is what creates the layer. Most
 * checks read the layer's picked body, candidates, selected object and joint after each step.
 */
#include "level/LevelLogicTestSupport.h"

#include "app/state/GameSettings.h"
#include "debug/draw/B2DebugDrawLayer.h"
#include "debug/draw/DebugLayer.h"
#include "debug/draw/GLESDebugDraw.h"
#include "engine/nodes/DrawNode.h"
#include "input/MouseKeyEvent.h"
#include "level/world/LayerNames.h"
#include "support/FrameStepper.h"
#include "world/entities/EntityManager.h"
#include "world/objects/MouseDragObject.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

using namespace leveltest;

namespace debuglayertest
{
// A box the developer can drag, counting what it is told.
class DraggedBox final : public NamedObject, public MouseDragObject
{
public:
    explicit DraggedBox(const std::string& name) : NamedObject(name, "Box", 0, false) {}
    void onMouseDragStart() override { ++starts; }
    void onMouseDragEnd() override { ++ends; }
    // One press and one release must bring each counter to exactly 1.
    int starts = 0;
    int ends = 0;
};

struct DebugLayerFixture : ::testing::Test
{
    FrameStepper frames;
    DebugSettings savedSettings;
    bool savedDebug = false;
    std::unique_ptr<TestLevel> level;

    void SetUp() override
    {
        // Entities live in a singleton, so it is dropped before and after a test to keep one
        // test's objects out of the next.
        EntityManager::destroyInstance();
        GameSettings* settings = GameSettings::getInstance();
        savedSettings = settings->getDebugSettings();
        savedDebug = settings->isDebugMode();
        // Assigns through the reference, so the shared settings themselves go back to their
        // defaults and a developer's saved switches cannot sway a test.
        settings->getDebugSettings() = DebugSettings();
        settings->setDebugMode(true);
        level = std::make_unique<TestLevel>(b2Vec2(0.0f, 0.0f));
    }
    void TearDown() override
    {
        // Undoes SetUp in the opposite order: the level, then the settings, then the entity
        // manager.
        level.reset();
        GameSettings::getInstance()->getDebugSettings() = savedSettings;
        GameSettings::getInstance()->setDebugMode(savedDebug);
        EntityManager::destroyInstance();
    }

    b2World* physics() { return level->content->getPhysicsWorld(); }

    // Density 2 makes the mass follow from the size: half 0.25 gives 0.5 * 0.5 * 2 = 0.5, while a
    // static body has mass 0. Without an owner the body belongs to no world object, which is
    // enough for tests that only look at bodies and joints.
    b2Body* addBody(b2BodyType type, const b2Vec2& position, float half, WorldObject* owner = nullptr)
    {
        b2BodyDef def;
        def.type = type;
        def.position = position;
        b2Body* body = physics()->CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(half, half);
        body->CreateFixture(&shape, 2.0f);
        if (owner != nullptr)
        {
            owner->addBody(body, new BodyProperties(owner->getName(), "Box", "MainBody", "", 0, 0, false, false,
                                                    "MAIN_LAYER", "", "", ""));
            // The body is attached before the owner is initialised, so init() already finds it.
            owner->init();
        }
        return body;
    }

    DebugLayer* start()
    {
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. The cast gives null when the world has no debug layer, so callers check the
        // result.
        EXPECT_TRUE(level->world->init());
        return dynamic_cast<DebugLayer*>(level->world->getDebugLayer());
    }

    // The tests add no joints of their own, so this counts the layer's mouse joints.
    int jointCount() { return physics()->GetJointCount(); }
};

TEST_F(DebugLayerFixture, EveryLevelWorldGetsAHiddenDebugLayerUnderTheSwitch)
{
    GameSettings::getInstance()->getDebugSettings().doShowShape = true;
    GameSettings::getInstance()->getDebugSettings().doShowJoint = true;
    // Cleared outright, because the flags are compared below as an exact set and a centre-of-mass
    // bit would break the match.
    GameSettings::getInstance()->getDebugSettings().doShowCenterOfMass = false;
    DebugLayer* layer = start();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getName(), "DebugLayer");
    EXPECT_EQ(layer->getParent(), level->world->getLayer(LayerNames::kHud));
    EXPECT_EQ(layer->getLocalZOrder(), 1000);
    EXPECT_FALSE(layer->isVisible());
    B2DebugDrawLayer* drawing = layer->getDebugDrawLayer();
    ASSERT_NE(drawing, nullptr);
    // The layer sits in the HUD, but its drawing sits in the main layer with the level. Hiding the
    // one does not hide the other through the node tree, so the world's switch has to reach both.
    EXPECT_EQ(drawing->getParent(), level->world->getMainLayer());
    EXPECT_FALSE(drawing->isVisible());
    // The saved switches draw from the first frame.
    EXPECT_EQ(drawing->getDebugDraw()->GetFlags(), static_cast<uint32>(b2Draw::e_shapeBit | b2Draw::e_jointBit));

    level->world->setDebugLayerVisible(true);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(drawing->isVisible());
}

TEST_F(DebugLayerFixture, WithoutTheSwitchThereIsNoDebugLayer)
{
    // Must come before start(), as the layer is made or left out while the world initialises.
    GameSettings::getInstance()->setDebugMode(false);
    EXPECT_EQ(start(), nullptr);
    level->world->setDebugLayerVisible(true); // nothing to show, nothing breaks
}

TEST_F(DebugLayerFixture, PressPicksTheNearestOriginAndDragsDynamicBodiesOnly)
{
    auto* box = new DraggedBox("box");
    level->add(box);
    auto* wall = new NamedObject("wall", "Wall", 1, false);
    level->add(wall);
    b2Body* dynamicBody = addBody(b2_dynamicBody, b2Vec2(0.0f, 0.0f), 0.25f, box);
    b2Body* staticBody = addBody(b2_staticBody, b2Vec2(5.0f, 0.0f), 0.25f, wall);
    DebugLayer* layer = start();
    ASSERT_NE(layer, nullptr);
    level->world->setDebugLayerVisible(true);

    // Near the box's origin but outside its shape: found by its origin.
    layer->pressAt(b2Vec2(0.6f, 0.0f));
    // The press is 0.6 from the box's origin, well past its edge at 0.25, and 4.4 from the wall's,
    // so the box is the nearer one.
    EXPECT_EQ(layer->getPickedBody(), dynamicBody);
    EXPECT_EQ(layer->getSelectedObject(), box);
    ASSERT_NE(layer->getMouseJoint(), nullptr);
    // Scaling by mass lets light and heavy bodies follow the mouse alike; this box of mass 0.5
    // gets a limit of 500.
    EXPECT_FLOAT_EQ(layer->getMouseJoint()->GetMaxForce(), 1000.0f * dynamicBody->GetMass());
    EXPECT_EQ(layer->getMouseJoint()->GetBodyB(), dynamicBody);
    EXPECT_EQ(box->starts, 1);

    layer->holdAt(b2Vec2(2.0f, 1.0f));
    EXPECT_EQ(layer->getMouseJoint()->GetTarget(), b2Vec2(2.0f, 1.0f));
    // Holding only moves the target; the body follows as the physics steps, here for one second.
    for (int i = 0; i < 60; ++i)
        physics()->Step(1.0f / 60.0f, 8, 3);
    EXPECT_GT(dynamicBody->GetPosition().x, 1.0f);

    layer->release();
    EXPECT_EQ(layer->getMouseJoint(), nullptr);
    EXPECT_EQ(jointCount(), 0);
    EXPECT_EQ(box->ends, 1);
    EXPECT_EQ(layer->getSelectedObject(), box) << "the selection stays after a release";

    // A static body is selected and marked, but not dragged.
    layer->pressAt(b2Vec2(5.0f, 0.0f));
    EXPECT_EQ(layer->getPickedBody(), staticBody);
    EXPECT_EQ(layer->getSelectedObject(), wall);
    EXPECT_EQ(layer->getMouseJoint(), nullptr);

    // Nothing within reach: no candidates, no selection, no dots at the next update.
    layer->pressAt(b2Vec2(20.0f, 20.0f));
    // The point is 25 away from the wall, and the dragged box is no nearer. The press also clears
    // the wall's earlier selection.
    EXPECT_TRUE(layer->getCandidates().empty());
    EXPECT_EQ(layer->getSelectedObject(), nullptr);
    layer->update(0.0f);
}

TEST_F(DebugLayerFixture, EqualDistancesPickTheFirstCandidate)
{
    // Mirrored about the press point, both origins are 0.5 away and neither shape covers it, so
    // distance cannot decide.
    addBody(b2_dynamicBody, b2Vec2(-0.5f, 0.0f), 0.1f);
    addBody(b2_dynamicBody, b2Vec2(0.5f, 0.0f), 0.1f);
    DebugLayer* layer = start();
    ASSERT_NE(layer, nullptr);
    layer->setVisible(true);
    layer->pressAt(b2Vec2(0.0f, 0.0f));
    ASSERT_EQ(layer->getCandidates().size(), 2u);
    // Compared with the front of the list and not with a given body, so the test does not depend
    // on the order in which the physics world reports them.
    EXPECT_EQ(layer->getPickedBody(), layer->getCandidates().front());
    EXPECT_EQ(jointCount(), 1);
    // Hiding ends the drag.
    layer->setVisible(false);
    EXPECT_EQ(jointCount(), 0);
}

TEST_F(DebugLayerFixture, MouseEventsOnlyWhileVisibleAndNeverConsumed)
{
    addBody(b2_dynamicBody, b2Vec2(0.0f, 0.0f), 0.5f);
    addBody(b2_staticBody, b2Vec2(30.0f, 0.0f), 0.5f);
    DebugLayer* layer = start();
    ASSERT_NE(layer, nullptr);
    // Mouse events carry positions in the debug layer's space. The physics origin is the main
    // layer's origin at any scale, so that point is taken through world space into the layer's,
    // wherever the camera stands.
    const engine::Vec2 screen = layer->convertToNodeSpace(level->world->getMainLayer()->convertToWorldSpace(
        engine::Vec2(0.0f, 0.0f)));
    MouseKeyEvent press(GK_MOUSE_LEFT, KEY_STATE_PRESSED, 1.0f, screen.x, screen.y);
    EXPECT_FALSE(layer->onKeyEvent(&press));
    EXPECT_EQ(layer->getPickedBody(), nullptr) << "hidden";

    layer->setVisible(true);
    MouseKeyEvent right(GK_MOUSE_RIGHT, KEY_STATE_PRESSED, 1.0f, screen.x, screen.y);
    EXPECT_FALSE(layer->onKeyEvent(&right));
    EXPECT_EQ(layer->getPickedBody(), nullptr) << "other buttons";
    // The same event that did nothing while hidden now picks the body, so only the visibility can
    // make the difference. It still returns false, leaving the event to other listeners.
    EXPECT_FALSE(layer->onKeyEvent(&press));
    EXPECT_NE(layer->getPickedBody(), nullptr);
    EXPECT_NE(layer->getMouseJoint(), nullptr);
    MouseKeyEvent up(GK_MOUSE_LEFT, KEY_STATE_RELEASED, 1.0f, screen.x, screen.y);
    EXPECT_FALSE(layer->onKeyEvent(&up));
    EXPECT_EQ(layer->getMouseJoint(), nullptr);
}

TEST_F(DebugLayerFixture, ABodyThatGoesAwayIsDroppedFromTheDrag)
{
    b2Body* body = addBody(b2_dynamicBody, b2Vec2(0.0f, 0.0f), 0.5f);
    addBody(b2_staticBody, b2Vec2(10.0f, 0.0f), 0.5f);
    DebugLayer* layer = start();
    ASSERT_NE(layer, nullptr);
    layer->setVisible(true);
    layer->pressAt(b2Vec2(0.0f, 0.0f));
    ASSERT_NE(layer->getMouseJoint(), nullptr);
    // Box2D destroys the joints of a body along with it, so the layer's pointers to both must not
    // be used again; the update has to drop them.
    physics()->DestroyBody(body); // its joint goes with it
    layer->update(0.0f);
    EXPECT_EQ(layer->getMouseJoint(), nullptr);
    EXPECT_EQ(layer->getPickedBody(), nullptr);
    EXPECT_TRUE(layer->getCandidates().empty());
    // With the drag already dropped, a late release must find nothing to do and must not touch the
    // joint that is gone.
    layer->release();
}
} // namespace debuglayertest
