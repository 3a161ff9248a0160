/*
 * Plays small scenes of a player, a floor and a draggable box to check leaning, holding, pulling,
 * pushing and climbing. The action and move calls are repeated before each step, as held keys
 * would be, and the stop calls stand for letting go. The box sets the pace: the player's move
 * speed is compared with the box's drag speed from the step before, times 1.1 for a push and 0.9
 * for a pull. Play reports show whether the box counted as pushed, pulled or climbed.
 */
#include "objects/ObjectTestSupport.h"
#include "objects/draggables/DraggableBox.h"
#include "player/Player.h"
#include "player/states/BarrierStandingStateController.h"
#include "player/states/JumpingStateController.h"
#include "player/states/MovingRealStateController.h"
#include "player/states/StandingRealStateController.h"
#include "player/states/climbing/BarrierGrabStandingStateController.h"
#include "player/states/climbing/BarrierStandingRealStateController.h"
#include "player/states/climbing/ClimbMoveStateController.h"
#include "player/states/climbing/PullingStateController.h"
#include "player/states/climbing/PushingStateController.h"
#include "support/PlayReportProbe.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/movement/BodyMovementController.h"

using namespace objecttest;

namespace
{
/// The player on a floor with a box to its right: a full crate, or a flat lip only the lowest
/// side ray reaches.
SceneBuilder pushScene(float boxHalfHeight, float playerX = -1.0f, const std::string& boxProperties = "")
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	// The centre at 1.35 less the half height of 0.8 puts the feet at 0.55, a little above the
	// floor level of 0.5. The player's right side is at playerX + 0.35 and the box begins at -0.5,
	// so the default leaves a gap of 0.15 and -0.9 leaves 0.05.
	const int player = scene.addBody(2, b2Vec2(playerX, 1.35f), "Player");
	scene.body(player)["fixedRotation"] = true;
	Json::Value& main = scene.addBox(player, 0.35f, 0.8f, 1.0f);
	// In Box2D, fixtures sharing a positive group index collide whatever their category and mask
	// bits say, so player, crate and plate all carry 1.
	main["filter-groupIndex"] = 1;
	main["name"] = "MainBodyFixture";
	SceneBuilder::setPart(scene.body(player), "Player", 0, "MainBody", "Player_0");

	// The extra 0.05 makes room for the plate under the crate. With a half height of 0.45 the
	// centre is at 1.0 and the crate spans 0.55 to 1.45; with 0.08 its top is at only 0.71.
	const float y = 0.5f + boxHalfHeight + 0.05f;
	const int box = addObjectBody(scene, 2, b2Vec2(0.0f, y), "DraggableBox", 20, "Box");
	Json::Value& crate = scene.addBox(box, 0.5f, boxHalfHeight, 1.0f);
	crate["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(crate, "IsGround", true);
	// The extra properties are pasted in after DragFriction, inside the same JSON object, so a
	// text that is not empty must begin with a comma.
	SceneBuilder::setStringProperty(scene.body(box), "CustomProperty", "{\"DragFriction\": 0.1" + boxProperties + "}");
	const int ground = addObjectBody(scene, 2, b2Vec2(0.0f, y), "DraggableBox", 20, "BoxGround", "GroundBody");
	// A dense, rough plate on a body of its own, centred on the crate's lower edge: it spans 0.5
	// to 0.6 and so rests on the floor in the crate's place.
	Json::Value& plate = scene.addBox(ground, 0.5f, 0.05f, 8.0f, b2Vec2(0.0f, -boxHalfHeight));
	plate["filter-groupIndex"] = 1;
	plate["friction"] = SceneBuilder::encodeFloat(0.6f);
	setFixturePart(plate, "DraggableBox", 20, "GroundFixture");
	// The weld makes crate and plate move as one, so the plate's friction also acts on the crate.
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
		// The key comes before the step, so the step acts on it, and the callback runs after, so
		// it sees the result.
		player->moveRight(1.0f);
		level.steps(1);
		if (each)
			each();
	}
}
template <typename T>
bool in(Player* player)
{
	// True for classes derived from T as well, and false when there is no current state.
	return dynamic_cast<T*>(player->getCurrentState()) != nullptr;
}

/// The player standing right at the box, facing it.
void faceTheBox(Level& level, Player* player)
{
	// The player has not walked here, so the facing is set by hand; the steps then let it settle
	// on the floor and notice the box.
	player->getMovementController()->facing = 2;
	level.steps(10);
}

/// A blow that kills a player who is not holding on.
class Blow final : public DamageInfo
{
public:
	Blow() { damage = 1.0f; }
	int getType() const override { return DamageType::HeadlessDamageInfo; }
};
} // namespace

TEST(PushingTest, TheLeanFollowsTheHeightOfWhatIsAhead)
{
	// Only the lowest side ray meets the low wall; the middle wall reaches the second; the tall
	// one the high rays.
	const struct
	{
		// Walls stand on the floor at 0.5, so their tops are at 0.8, 1.3 and 2.5, while the player
		// reaches to about 2.1. Only the last one tops the player and gets the other pose.
		float height;
		int pose;
	} cases[] = {{0.3f, 1}, {0.8f, 1}, {2.0f, 2}};
	for (const auto& c : cases)
	{
		// The box stays far off to the right.
		SceneBuilder scene = pushScene(0.45f, -4.0f);
		// The wall's right face is at -4.5 and the player's left side at -4.35, so a short walk
		// closes the gap of 0.15.
		const int wall = scene.addBody(0, b2Vec2(-4.9f, 0.5f + c.height * 0.5f), "Wall");
		Json::Value& block = scene.addBox(wall, 0.4f, c.height * 0.5f, 0.0f);
		block["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(block, "IsGround", true);
		SceneBuilder::setPart(scene.body(wall), "Wall", 3, "MainBody", "Wall_3");
		Level level(scene, {}, "lean.json");
		auto* player = level.find<Player>("Player");
		ASSERT_NE(player, nullptr);
		// Walking into the wall leans on it; leaning on does nothing more.
		for (int i = 0; i < 40; ++i)
		{
			player->moveLeft(1.0f);
			level.steps(1);
		}
		auto* barrier = dynamic_cast<BarrierStandingStateController*>(player->getCurrentState());
		ASSERT_NE(barrier, nullptr) << c.height;
		EXPECT_EQ(barrier->getPose(), c.pose) << c.height;
	}
}

TEST(PushingTest, AHeldBoxShrugsOffBlowsAndIsPulledAtItsOwnPace)
{
	PlayReportProbe report;
	Level level(pushScene(0.45f, -0.9f), {}, "pull.json");
	auto* player = level.find<Player>("Player");
	auto* box = level.find<DraggableBox>("Box");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(box, nullptr);
	faceTheBox(level, player);
	player->action();
	ASSERT_TRUE(in<BarrierGrabStandingStateController>(player));
	level.steps(3);
	// Fetched again after the steps, since a state change would leave an older pointer stale.
	auto* grab = dynamic_cast<BarrierGrabStandingStateController*>(player->getCurrentState());
	ASSERT_NE(grab, nullptr);
	EXPECT_EQ(grab->getObject(), box);
	Blow blow;
	player->takeDamage(&blow);
	EXPECT_TRUE(in<BarrierGrabStandingStateController>(player)) << "holding on, the player takes no blow";

	const float start = box->getMainBody()->GetPosition().x;
	bool pulled = false;
	float worstPace = 0.0f;
	// A negative value means there is no speed from a pulling step to compare with yet.
	float dragBefore = -1.0f;
	for (int i = 0; i < 90; ++i)
	{
		// Both keys are sent in each step: the action keeps hold of the box while the move pulls
		// it.
		player->action();
		player->moveLeft(1.0f);
		level.steps(1);
		const bool pulling = in<PullingStateController>(player);
		// The first pulling step is skipped for want of an earlier speed. After that, a box last
		// seen at 1.0 asks for a move speed of 0.9, and the largest difference is kept.
		if (pulling && dragBefore >= 0.0f)
			worstPace = std::max(worstPace, std::fabs(player->getMovementController()->moveSpeed - dragBefore * 0.9f));
		pulled = pulled || pulling;
		dragBefore = pulling ? box->getDragSpeed() : -1.0f;
	}
	EXPECT_TRUE(pulled);
	EXPECT_EQ(player->getFacing(), 1) << "pulling walks away from the box";
	EXPECT_LT(box->getMainBody()->GetPosition().x, start - 0.3f);
	EXPECT_LT(worstPace, 0.05f);
	EXPECT_TRUE(report.used("Box", PlayReport::kPulled));
	EXPECT_FALSE(report.used("Box", PlayReport::kPushed));

	// The state, the facing and the drag mode are all read without another step, so letting go has
	// to take effect inside this call.
	player->stopAction();
	EXPECT_TRUE(in<BarrierStandingStateController>(player));
	EXPECT_EQ(player->getFacing(), 2) << "letting go turns the player back to the box";
	EXPECT_EQ(box->getDragMode(), 0);
}

TEST(PushingTest, APushEndsHoldingTheBoxOnlyWhileTheActionKeyIsHeld)
{
	// Both passes push alike; the action key makes a difference only once the move key is let go.
	for (const bool actionHeld : {false, true})
	{
		Level level(pushScene(0.45f, -0.9f), {}, "hold.json");
		auto* player = level.find<Player>("Player");
		ASSERT_NE(player, nullptr);
		faceTheBox(level, player);
		bool pushed = false;
		for (int i = 0; i < 30; ++i)
		{
			if (actionHeld)
				player->action();
			player->moveRight(1.0f);
			level.steps(1);
			pushed = pushed || in<PushingStateController>(player);
		}
		ASSERT_TRUE(pushed) << actionHeld;
		// The push must still be going on after the last step, or the release below would test
		// some other state.
		ASSERT_TRUE(in<PushingStateController>(player)) << actionHeld;
		player->stopMoveRight();
		EXPECT_EQ(in<BarrierGrabStandingStateController>(player), actionHeld);
		EXPECT_EQ(in<BarrierStandingStateController>(player), !actionHeld);
	}
}

TEST(PushingTest, ALipUnderTheLowestRayIsNeverHeld)
{
	PlayReportProbe report;
	// The box has a half height of 0.08, so its top is just 0.21 above the floor.
	Level level(pushScene(0.08f, -0.9f), {}, "lip-grab.json");
	auto* player = level.find<Player>("Player");
	auto* box = level.find<DraggableBox>("Box");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(box, nullptr);
	faceTheBox(level, player);
	const float start = box->getMainBody()->GetPosition().x;
	for (int i = 0; i < 30; ++i)
	{
		player->action();
		player->moveLeft(1.0f);
		level.steps(1);
		// Checked after each step, because a hold that lasted for one step would be gone by the
		// end of the loop.
		EXPECT_FALSE(in<BarrierGrabStandingStateController>(player) || in<PullingStateController>(player));
	}
	EXPECT_EQ(box->getDragMode(), 0);
	// The player walks off to the left, so a box that was held even briefly would have been drawn
	// along.
	EXPECT_NEAR(box->getMainBody()->GetPosition().x, start, 0.02f);
	EXPECT_EQ(report.usedCount(), 0) << "a lip never held is never pulled";
}

TEST(PushingTest, JumpAtABoxClimbsItOnlyWhenItIsClimbable)
{
	const struct
	{
		const char* properties;
		// The first box has no Climb entry at all, which shows that a box can be climbed unless
		// its properties say otherwise.
		bool climbs;
	} cases[] = {{"", true}, {", \"Climb\": false", false}};
	for (const auto& c : cases)
	{
		PlayReportProbe report;
		Level level(pushScene(0.45f, -0.9f, c.properties), {}, "climb.json");
		auto* player = level.find<Player>("Player");
		ASSERT_NE(player, nullptr);
		faceTheBox(level, player);
		// The choice between climbing and jumping is made inside this call, so no step is needed
		// before the checks.
		player->jump();
		EXPECT_EQ(in<ClimbMoveStateController>(player), c.climbs) << c.properties;
		EXPECT_EQ(report.used("Box", PlayReport::kClimbed), c.climbs) << c.properties;
		if (!c.climbs)
		{
			EXPECT_TRUE(in<JumpingStateController>(player)) << c.properties;
		}
	}
}

TEST(PushingTest, InTheWakingWorldTheBoxIsOnlyLeanedOn)
{
	Level level(pushScene(0.45f, -0.9f), {}, "real.json");
	auto* player = level.find<Player>("Player");
	auto* box = level.find<DraggableBox>("Box");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(box, nullptr);
	player->getMovementController()->facing = 2;
	// Set before any step runs, so that the following steps lead from this state to its own kind
	// of leaning, not to the one whose box can be held.
	player->setState(new StandingRealStateController());
	level.steps(5);
	ASSERT_TRUE(in<BarrierStandingRealStateController>(player));
	const float start = box->getMainBody()->GetPosition().x;
	for (int i = 0; i < 30; ++i)
	{
		// The action key is sent along with the move, so the box has to stay put against both a
		// grab and a push.
		player->action();
		player->moveRight(0.5f);
		level.steps(1);
	}
	EXPECT_TRUE(in<BarrierStandingRealStateController>(player));
	EXPECT_NEAR(box->getMainBody()->GetPosition().x, start, 0.02f);
	player->stopMoveRight();
	player->moveLeft(0.5f);
	EXPECT_TRUE(in<MovingRealStateController>(player));
}

TEST(PushingTest, WalkingIntoABoxPushesItAtTheBoxsOwnPace)
{
	PlayReportProbe report;
	// Starts from the default distance, so the player has to walk up to the box and go over into
	// pushing by itself.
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
		// Steps with no object in hand or no earlier speed are left out. Otherwise a box last seen
		// at 1.0 asks for a move speed of 1.1.
		if (push && push->getObject() && dragBefore >= 0.0f)
		{
			pushed = true;
			worstPace = std::max(worstPace, std::fabs(player->getMovementController()->moveSpeed - dragBefore * 1.1f));
		}
		// Leaving the push clears the stored speed, so a later push is not measured against an old
		// one.
		dragBefore = push ? drag : -1.0f;
	});
	EXPECT_TRUE(pushed);
	EXPECT_GT(box->getMainBody()->GetPosition().x, start + 0.3f);
	EXPECT_LT(worstPace, 0.05f);
	EXPECT_TRUE(report.used("Box", PlayReport::kPushed));
	player->stopMoveRight();
	level.steps(1);
	EXPECT_NE(player->getStateType(), PlayerStateTypeId::Pushing);
}

TEST(PushingTest, ALipUnderTheLowestRayIsNeverPushed)
{
	PlayReportProbe report;
	Level level(pushScene(0.08f), {}, "lip.json");
	auto* player = level.find<Player>("Player");
	ASSERT_NE(player, nullptr);
	bool pushing = false;
	// The flag stays set once raised, so even a single step of pushing in the 120 fails the test.
	walkRight(level, player, 120, [&]() { pushing = pushing || player->getStateType() == PlayerStateTypeId::Pushing; });
	EXPECT_FALSE(pushing);
	EXPECT_EQ(report.usedCount(), 0);
}
