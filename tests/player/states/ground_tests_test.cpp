/*
 * Checks that the search for something to grab asks the object behind a touched fixture whether
 * that fixture may be held, and looks only on the side the player faces. No world step runs: the
 * test writes fixtures into the movement controller's probe slots by hand and repeats the static
 * query after each change.
 */
#include "player/contracts/DraggableObject.h"
#include "player/states/PlayerGroundTests.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/BaseWorldObject.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <json/value.h>

namespace
{
/// A pushable box that lets itself be held only at the fixtures it is told.
class PickyBox final : public BaseWorldObject, public DraggableObject
{
public:
	engine::Node* getMainNode() override { return nullptr; }
	bool createView() override { return true; }
	int getType() override { return ObjectType::DraggableBox; }
	bool isStateSaved() override { return false; }
	bool hasPhysicsState() override { return false; }
	ObjectState* save() override { return nullptr; }
	bool load(ObjectState*) override { return true; }

	bool canGrab(b2Fixture* fixture) override { return fixture == holdable; }
	bool canClimb(b2Fixture*) override { return false; }
	bool canMoveLeft() override { return true; }
	bool canMoveRight() override { return true; }
	void onGrabbed() override {}
	void moveLeft() override {}
	void moveRight() override {}
	void holdDrag() override {}
	void releaseDrag() override {}
	float getDragSpeed() override { return 0.0f; }

	b2Fixture* holdable = nullptr;
};
} // namespace

TEST(PlayerGroundTests, OnlyAFixtureTheObjectLetsBeGrabbedCountsAsGrabbableAhead)
{
	b2World world(b2Vec2(0.0f, 0.0f));
	b2BodyDef def;
	def.type = b2_dynamicBody;
	b2Body* boxBody = world.CreateBody(&def);
	b2PolygonShape shape;
	shape.SetAsBox(0.5f, 0.5f);
	b2Fixture* handle = boxBody->CreateFixture(&shape, 1.0f);
	// Both fixtures share one shape and one body, so only canGrab's answer can tell the lid from
	// the handle.
	b2Fixture* lid = boxBody->CreateFixture(&shape, 1.0f);
	PickyBox box;
	BodyUserData data(boxBody, &box);
	// The query gets from a fixture to the box through this pointer, so data and box must stay
	// alive until the last query.
	boxBody->GetUserData().pointer = reinterpret_cast<uintptr_t>(&data);
	box.holdable = handle;

	b2Body* playerBody = world.CreateBody(&def);
	BodyMovementController movement(playerBody);
	movement.facing = 2;
	// High, middle and low probes on the right; the high one is searched first.
	movement.rightThirds[2].fixture = lid;
	EXPECT_EQ(PlayerGroundTests::grabbableAhead(movement), nullptr) << "the box refuses to be held there";
	// The lid stays in its slot, so the handle has to be found with a refused fixture still beside
	// it.
	movement.rightThirds[0].fixture = handle;
	EXPECT_EQ(PlayerGroundTests::grabbableAhead(movement), handle);
	// Facing 1 is left and 2 is right. The right-hand slots stay filled, yet must no longer count.
	movement.facing = 1;
	EXPECT_EQ(PlayerGroundTests::grabbableAhead(movement), nullptr) << "only the facing side counts";
}
