#include "objects/ObjectTestSupport.h"
#include "objects/draggables/DraggableBox.h"
#include "player/Player.h"
#include "player/states/climbing/PushingStateController.h"
#include "world/movement/BodyMovementController.h"

using namespace objecttest;

namespace
{
/// The player on a floor with a box to its right: a full crate, or a flat lip only the lowest
/// side ray reaches.
SceneBuilder pushScene(float boxHalfHeight)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	const int player = scene.addBody(2, b2Vec2(-1.0f, 1.35f), "Player");
	scene.body(player)["fixedRotation"] = true;
	Json::Value& main = scene.addBox(player, 0.35f, 0.8f, 1.0f);
	main["filter-groupIndex"] = 1;
	main["name"] = "MainBodyFixture";
	SceneBuilder::setPart(scene.body(player), "Player", 0, "MainBody", "Player_0");

	const float y = 0.5f + boxHalfHeight + 0.05f;
	const int box = addObjectBody(scene, 2, b2Vec2(0.0f, y), "DraggableBox", 20, "Box");
	Json::Value& crate = scene.addBox(box, 0.5f, boxHalfHeight, 1.0f);
	crate["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(crate, "IsGround", true);
	SceneBuilder::setStringProperty(scene.body(box), "CustomProperty", "{\"DragFriction\": 0.1}");
	const int ground = addObjectBody(scene, 2, b2Vec2(0.0f, y), "DraggableBox", 20, "BoxGround", "GroundBody");
	Json::Value& plate = scene.addBox(ground, 0.5f, 0.05f, 8.0f, b2Vec2(0.0f, -boxHalfHeight));
	plate["filter-groupIndex"] = 1;
	plate["friction"] = SceneBuilder::encodeFloat(0.6f);
	setFixturePart(plate, "DraggableBox", 20, "GroundFixture");
	Json::Value& weld = scene.addJoint("weld", box, ground);
	weld["name"] = "BoxWeld";
	SceneBuilder::setPart(weld, "DraggableBox", 20, "");
	return scene;
}

/// Holds the move key to the right for the given number of steps.
void walkRight(Level& level, Player* player, int steps, const std::function<void()>& each = nullptr)
{
	for (int i = 0; i < steps; ++i)
	{
		player->moveRight(1.0f);
		level.steps(1);
		if (each)
			each();
	}
}
} // namespace

TEST(PushingTest, WalkingIntoABoxPushesItAtTheBoxsOwnPace)
{
	Level level(pushScene(0.45f), {}, "push.json");
	auto* player = level.find<Player>("Player");
	auto* box = level.find<DraggableBox>("Box");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(box, nullptr);
	const float start = box->getMainBody()->GetPosition().x;
	bool pushed = false;
	float worstPace = 0.0f;
	float dragBefore = -1.0f;
	// The pace is taken from the box's speed when the step begins, before the physics moves it.
	walkRight(level, player, 240, [&]() {
		auto* push = dynamic_cast<PushingStateController*>(player->getCurrentState());
		const float drag = box->getDragSpeed();
		if (push && push->getObject() && dragBefore >= 0.0f)
		{
			pushed = true;
			worstPace = std::max(worstPace, std::fabs(player->getMovementController()->moveSpeed - dragBefore * 1.1f));
		}
		dragBefore = push ? drag : -1.0f;
	});
	EXPECT_TRUE(pushed);
	EXPECT_GT(box->getMainBody()->GetPosition().x, start + 0.3f);
	EXPECT_LT(worstPace, 0.05f);
	player->stopMoveRight();
	level.steps(1);
	EXPECT_NE(player->getStateType(), PlayerStateTypeId::Pushing);
}

TEST(PushingTest, ALipUnderTheLowestRayIsNeverPushed)
{
	Level level(pushScene(0.08f), {}, "lip.json");
	auto* player = level.find<Player>("Player");
	ASSERT_NE(player, nullptr);
	bool pushing = false;
	walkRight(level, player, 120, [&]() { pushing = pushing || player->getStateType() == PlayerStateTypeId::Pushing; });
	EXPECT_FALSE(pushing);
}
