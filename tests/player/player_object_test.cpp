/*
 * Exercises the player itself on a small round planet: teleporting, attack hooks, turning the head
 * toward view points, hiding in shadows and restoring a saved state. PlanetScene describes the
 * world and PlayerLevel loads it and advances it frame by frame, with an optional callback per
 * frame for held input or node actions. Tests that need only the player's own logic build a bare
 * Player with no level. Timed behaviour is checked by counting frames, with three frames making
 * 0.05 seconds.
 */
#include "PlayerTestSupport.h"

#include "../view/CameraTestSupport.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "player/states/deaths/PlayerDeathStateController.h"
#include "view/viewpoints/RadialPlayerViewPoint.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "app/state/ObjectState.h"

#include <cmath>
#include <vector>

using namespace playertest;

namespace playerobjecttest
{
// The smallest damage that can be dealt: one point, of the trap type.
class Hit final : public DamageInfo
{
public:
	Hit() { damage = 1.0f; }
	int getType() const override { return DamageType::TrapDamageInfo; }
};

/// Frames that also run the node actions (fades, delays) as the director does.
void framesWithActions(PlayerLevel& level, int count)
{
	engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
	// The skeleton is in no running scene here, so its actions start paused.
	actions->resumeTarget(level.player->getSkeleton());
	// The actions advance by the same step as the level, once per frame, so fade times and physics
	// time stay together.
	level.frames(count, [actions] { actions->update(kStep); });
}

TEST(PlayerObject, TeleportFadesOutHoldsStillAndComesBackStanding)
{
	PlanetScene planet;
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	level.frames(20);
	level.player->teleportIn();
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::TeleportingIn);
	EXPECT_TRUE(level.player->isTeleporting());
	// Speed, damage and a move are applied after the teleport has begun, to show that the state
	// holds the player still whatever reaches him.
	level.body()->SetLinearVelocity(b2Vec2(3.0f, 0.0f));
	Hit hit;
	level.player->takeDamage(&hit);
	level.player->moveRight(1.0f);
	// Forty-five frames are 0.75 seconds, past the 0.6 seconds that the two stages of the fade
	// take.
	framesWithActions(level, 45);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::TeleportingIn) << "damage and moves are ignored";
	EXPECT_LT(level.body()->GetLinearVelocity().Length(), 1e-3f);
	EXPECT_EQ(level.player->getSkeleton()->getOpacity(), 0) << "faded out after 0.4 s and 0.2 s";

	// The point straight below the planet's centre, turned by pi so that the player's feet still
	// face the ground.
	level.player->moveTo(0.0f, -(kPlanetRadius + 0.85f), 3.14159265f);
	level.player->teleportOut();
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::TeleportingOut);
	framesWithActions(level, 30);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
	EXPECT_FALSE(level.player->isTeleporting());
	EXPECT_EQ(level.player->getSkeleton()->getOpacity(), 255);
	EXPECT_LT(level.body()->GetPosition().y, -kPlanetRadius) << "let out on the far side";
}

// Uses a player without body or level, so these calls must cope with nothing being loaded.
TEST(PlayerObject, ADeadPlayerIsNeitherTeleportedNorTossed)
{
	Player player;
	EXPECT_TRUE(player.canBeTossed()) << "without a state";
	EXPECT_FALSE(player.isTeleporting());
	player.setState(PlayerDeathStateController::create(PlayerDeathKind::Simple));
	ASSERT_EQ(player.getStateType(), PlayerStateTypeId::Dead);
	player.teleportIn();
	player.teleportOut();
	EXPECT_EQ(player.getStateType(), PlayerStateTypeId::Dead);
	EXPECT_FALSE(player.canBeTossed());
	EXPECT_FALSE(player.ownsFixture(nullptr));
}

TEST(PlayerObject, SwingHooksGetTheSwingIndexOnlyForTheAttackHooks)
{
	Player player;
	std::vector<std::pair<int, int>> calls;
	// The index is captured by value, so each hook reports its own place in the table. The twenty
	// hooks take indices 0 to 19.
	for (int index = 0; index < 20; ++index)
		player.swingHooks[index] = [&calls, index](int swing) { calls.emplace_back(index, swing); };
	int plain = 0;
	player.hooks[Player::onKnifeWeakGroundHit] = [&plain]() { ++plain; };

	player.fireSwingHook(Player::onShovelWeakDamageStart, 0);
	player.fireSwingHook(Player::onShovelStrongAttackEnd, 1);
	player.fireSwingHook(Player::onKnifeStrongDamageStart, 6);
	player.fireSwingHook(Player::onKnifeStrongAttackEnd, 6);
	// These four calls must record nothing: two name hooks that are not attack hooks, though a
	// callback is set for them, and -1 and 20 lie just outside the table.
	player.fireSwingHook(Player::onLightFlash, 0);
	player.fireSwingHook(Player::onKnifeWeakGroundHit, 0);
	player.fireSwingHook(-1, 0);
	player.fireSwingHook(20, 0);
	EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{3, 0}, {6, 1}, {9, 6}, {10, 6}}));
	// The plain hooks are a separate table. The count is 1 only because of this call; the swing
	// call with the same index did not reach it.
	player.fireHook(Player::onKnifeWeakGroundHit);
	EXPECT_EQ(plain, 1);

	// A cleared hook is passed over, so the number of recorded calls stays at four.
	player.swingHooks[Player::onKnifeWeakDamageStart] = nullptr;
	player.fireSwingHook(Player::onKnifeWeakDamageStart, 0) /* empty: nothing */;
	EXPECT_EQ(calls.size(), 4u);
}

/// The player on its planet and view points placed round its head in its own physics world.
struct LookFixture : ::testing::Test
{
	PlanetScene planet;
	std::unique_ptr<PlayerLevel> level;
	// Owns the view points; the player is handed plain pointers to them.
	std::vector<std::unique_ptr<RadialPlayerViewPoint>> points;

	void SetUp() override
	{
		level = std::make_unique<PlayerLevel>(planet);
		ASSERT_NE(level->player, nullptr);
		level->frames(20);
	}
	void TearDown() override
	{
		// The order matters: the player lets go of his target before the points are destroyed, and
		// the points go before the level whose physics world they were made in.
		level->player->setLookTarget(nullptr);
		points.clear();
		level.reset();
	}
	/// A point at a distance and an angle (degrees, 0 straight ahead of the right-facing
	/// player, positive upward) from the head.
	RadialPlayerViewPoint* point(float distance, float degrees, int order)
	{
		const b2Vec2 head = level->player->getPosition();
		const float radians = degrees * 3.14159265f / 180.0f;
		// For example, a distance of 4 at 10 degrees lies about 3.94 ahead of the head and 0.69
		// above it.
		const b2Vec2 at = head + b2Vec2(distance * std::cos(radians), distance * std::sin(radians));
		points.push_back(cameratest::makeObject<RadialPlayerViewPoint>(
			level->content->getPhysicsWorld(), "RadialPlayerViewPoint", at,
			"{\"Order\": " + std::to_string(order) + ", \"Time\": 0.5}"));
		// The pointer stays valid as more points are added, because a growing vector moves the
		// owners and not the objects.
		return points.back().get();
	}
};

TEST_F(LookFixture, TheHeadTurnsOnlyWithinItsRange)
{
	// The angles below count from a right-facing player, so the facing is made sure of first.
	ASSERT_EQ(level->player->getFacing(), 2);
	struct Case
	{
		float degrees;
		bool seen;
	};
	// The range is not symmetrical: upward the limit lies between 55 and 70 degrees, downward
	// between 30 and 45.
	for (const Case& c : {Case{0.0f, true}, Case{55.0f, true}, Case{-30.0f, true}, Case{70.0f, false},
	                      Case{-45.0f, false}, Case{180.0f, false}})
		EXPECT_EQ(level->player->canLookAt(point(6.0f, c.degrees, 0)), c.seen) << c.degrees << " degrees";
	EXPECT_TRUE(level->player->canLookAt(nullptr));
}

TEST_F(LookFixture, OrderThenDistanceChooseTheTarget)
{
	Player* player = level->player;
	RadialPlayerViewPoint* far = point(8.0f, 0.0f, 1);
	player->setLookTarget(far);
	EXPECT_EQ(player->getLookTarget(), far);

	player->setLookTarget(point(4.0f, 10.0f, 0));
	EXPECT_EQ(player->getLookTarget(), far) << "a lower order does not win while the target is in view";
	RadialPlayerViewPoint* near = point(4.0f, 10.0f, 1);
	player->setLookTarget(near);
	EXPECT_EQ(player->getLookTarget(), near) << "equal order: the nearer wins";
	player->setLookTarget(far);
	EXPECT_EQ(player->getLookTarget(), near) << "equal order: the farther does not";
	// The same distance and order as the current target, mirrored below the line of sight, so only
	// the rule for ties can decide.
	RadialPlayerViewPoint* twin = point(4.0f, -10.0f, 1);
	player->setLookTarget(twin);
	EXPECT_EQ(player->getLookTarget(), twin) << "a tie goes to the newcomer";
	RadialPlayerViewPoint* higher = point(9.0f, 0.0f, 2);
	player->setLookTarget(higher);
	EXPECT_EQ(player->getLookTarget(), higher);
	// It has the highest order and is nearer than the current target, but 80 degrees is beyond the
	// upward limit, and the range is checked before either of those counts.
	player->setLookTarget(point(5.0f, 80.0f, 5));
	EXPECT_EQ(player->getLookTarget(), higher) << "out of range never wins";
	player->setLookTarget(nullptr);
	EXPECT_EQ(player->getLookTarget(), nullptr);
}

TEST_F(LookFixture, TheLookPointRampsTowardTheTargetBeforeDrawing)
{
	Player* player = level->player;
	SkeletonAnimationBody* skeleton = player->getSkeleton();
	ASSERT_NE(skeleton, nullptr);
	ASSERT_TRUE(skeleton->beforeDraw) << "the head look runs before each draw";
	RadialPlayerViewPoint* ahead = point(8.0f, 20.0f, 0);
	// The look point is compared in the skeleton's own space, so the target's world position is
	// converted into it.
	const engine::Vec2 goalPoint = skeleton->convertToNodeSpace(ahead->getWorldPosition());
	const b2Vec2 goal(goalPoint.x, goalPoint.y);
	// Called by hand because nothing is drawn here. This first call gives the distance from the
	// goal before there is a target.
	skeleton->beforeDraw();
	const float before = (player->getLookPoint() - goal).Length();
	player->setLookTarget(ahead);
	// Six frames are 0.1 of the 0.5 seconds, so the look is only on its way; the thirty after them
	// bring it to 0.6 and past the end.
	level->frames(6);
	skeleton->beforeDraw();
	const float early = (player->getLookPoint() - goal).Length();
	level->frames(30);
	skeleton->beforeDraw();
	EXPECT_LT(early, before);
	EXPECT_NEAR((player->getLookPoint() - goal).Length(), 0.0f, 1.0f) << "there once the 0.5 s turn is over";

	// The target leaving the range is dropped; the look goes back toward the pose.
	player->setLookTarget(nullptr);
	level->frames(60);
	skeleton->beforeDraw();
	EXPECT_GT((player->getLookPoint() - goal).Length(), before * 0.5f);
}

TEST(PlayerObject, ShadowHidesThePlayerOnlyWhenItMayHide)
{
	// The shadow stands on the planet a little to the right of the top.
	const float angle = 0.6f;
	// The unit vector from the planet's centre to the shadow. Bodies placed along it are turned by
	// -angle, since Box2D counts angles counterclockwise and the shadow leans to the right.
	const b2Vec2 up(std::sin(angle), std::cos(angle));
	for (bool mayHide : {true, false})
	{
		PlanetScene planet;
		// The centre is 1.0 above the surface and the half height is 1.0, so the base touches the
		// ground in the middle.
		const int shadow = planet.scene.addBody(0, (kPlanetRadius + 1.0f) * up, "shadow", -angle);
		Json::Value& area = planet.scene.addBox(shadow, 1.0f, 1.0f, 0.0f);
		area["sensor"] = true;
		area["filter-groupIndex"] = 1;
		SceneBuilder::setPart(area, "HidingPlaceShadow", 1, "Shadow");
		SceneBuilder::setPart(planet.scene.body(shadow), "HidingPlaceShadow", 1, "MainBody", "HidingPlaceShadow_1");
		PlayerLevel level(planet, mayHide ? "shadow_on.json" : "shadow_off.json");
		ASSERT_NE(level.player, nullptr);
		level.player->canHideInShadowPlace = mayHide;
		level.frames(20);
		EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
		const b2Vec2 inside = (kPlanetRadius + 0.85f) * up;
		level.player->setTransform(inside.x, inside.y, -angle);
		// The player was set down directly, so a few steps are needed for the contact with the
		// shadow to be noticed.
		level.frames(3);
		EXPECT_EQ(level.player->getStateType() == PlayerStateTypeId::HiddenInShadow, mayHide) << "may hide: " << mayHide;
		level.player->setTransform(0.0f, kPlanetRadius + 0.85f, 0.0f);
		level.frames(3);
		EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing) << "out of the shadow";
	}
}

// A level's shadow is solid, so that it tells the player every step: he walks into it unhindered
// and hides once he stops there, and walks out of it again.
TEST(PlayerObject, PlayerWalksIntoASolidShadowAndHidesWhereHeStops)
{
	const float angle = 0.5f;
	const float halfWidth = 1.0f;
	const b2Vec2 up(std::sin(angle), std::cos(angle));
	PlanetScene planet;
	const int shadow = planet.scene.addBody(0, (kPlanetRadius + 1.0f) * up, "shadow", -angle);
	Json::Value& area = planet.scene.addBox(shadow, halfWidth, 1.0f, 0.0f);
	area["filter-groupIndex"] = 1;
	SceneBuilder::setPart(area, "HidingPlaceShadow", 1, "Shadow");
	SceneBuilder::setPart(planet.scene.body(shadow), "HidingPlaceShadow", 1, "MainBody", "HidingPlaceShadow_1");
	PlayerLevel level(planet, "solid_shadow.json");
	ASSERT_NE(level.player, nullptr);
	level.frames(20);
	// An arc length divided by the radius gives an angle. The near edge is one half width before
	// the middle, so this point lies 0.7 of a half width inside the shadow.
	const float inside = angle - 0.3f * halfWidth / kPlanetRadius;
	// The limit of 240 frames ends the walk if something blocks the player, and the check after
	// the loop then fails instead of the test hanging.
	for (int i = 0; i < 240 && level.around() < inside; ++i)
		level.frames(1, [&] { level.player->moveRight(1.0f); });
	level.player->stopMoveRight();
	EXPECT_GT(level.around(), inside) << "the shadow stopped him at its edge";
	level.frames(30);
	EXPECT_LT(std::fabs(level.around() - angle), halfWidth / kPlanetRadius) << "he stopped inside it";
	EXPECT_NEAR(level.height(), 0.8f, 0.15f) << "on the ground, not on top of the shadow";
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::HiddenInShadow);
	// Two half widths past the middle is one half width beyond the far edge, so the player ends up
	// well clear of the shadow.
	for (int i = 0; i < 240 && level.around() < angle + 2.0f * halfWidth / kPlanetRadius; ++i)
		level.frames(1, [&] { level.player->moveRight(1.0f); });
	level.player->stopMoveRight();
	level.frames(30);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing) << "out of the shadow";
}

TEST(PlayerObject, RestoredPlayerGetsItsHitBodiesBackAfterAMoment)
{
	PlanetScene planet;
	const int up = planet.scene.addBody(1, b2Vec2(0.0f, kPlanetRadius + 1.4f), "up");
	planet.scene.addBox(up, 0.3f, 0.3f, 0.0f)["sensor"] = true;
	SceneBuilder::setPart(planet.scene.body(up), "Player", 0, "DamageableUpBody");
	PlayerLevel level(planet, "restore.json");
	ASSERT_NE(level.player, nullptr);
	b2Body* hitBody = nullptr;
	// The planet's world has no name to look this body up by, so it is found by type: a kinematic
	// body that is not the player's main one.
	for (b2Body* body = level.content->getPhysicsWorld()->GetBodyList(); body; body = body->GetNext())
		if (body != level.body() && body->GetType() == b2_kinematicBody)
			hitBody = body;
	ASSERT_NE(hitBody, nullptr);
	// The caller owns the saved state; load() only gets a plain pointer to it.
	std::unique_ptr<ObjectState> saved(level.player->save());
	ASSERT_TRUE(level.player->load(saved.get()));
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
	EXPECT_FALSE(hitBody->IsEnabled());
	level.frames(3);
	EXPECT_FALSE(hitBody->IsEnabled()) << "still off after 0.05 s";
	// Eight frames in all are about 0.13 seconds, so the hit body comes back somewhere between
	// 0.05 and 0.13 seconds after loading.
	level.frames(5);
	EXPECT_TRUE(hitBody->IsEnabled());
}
} // namespace playerobjecttest
