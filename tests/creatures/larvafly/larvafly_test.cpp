/*
 * Follows a larva fly from hiding through hatching, flight, dive and death on a small planet, with
 * the player as its target. Arena builds the scene and, if it finds both of them, a handler that
 * steers the larva. The larva stays hidden until setBirthState brings it into play; from then on
 * its clips and the handler move it through Birth, Fly, StartAttack, Attack, Death and Dead. Other
 * tests set the facing or load a saved state directly.
 */
#include "../CreatureTestSupport.h"

#include "creatures/larvafly/LarvaFly.h"
#include "creatures/larvafly/LarvaFlyEvent.h"
#include "creatures/larvafly/LarvaFlyHandler.h"
#include "creatures/larvafly/LarvaFlyStateController.h"
#include "media/sound/SoundIds.h"
#include "world/damage/DamageType.h"

#include <box2d/b2_body.h>

#include <cmath>

using namespace creaturetest;
using objecttest::loadState;
using objecttest::member;
using objecttest::savedState;

namespace
{
std::string flySkeleton()
{
	static const std::string file = writeCreatureSkeleton("TestLarvaFly", {},
	                                                      {{"Birth", {0.5f, {{"awake", 0.1f}}}},
	                                                       {"Fly", {0.6f, {}}},
	                                                       {"AttackStart", {0.4f, {}}},
	                                                       {"Attack", {0.3f, {}}},
	                                                       {"Die", {0.4f, {}}},
	                                                       {"Dead", {0.5f, {}}}});
	return file;
}

SceneBuilder flyScene(const std::string& properties, bool withSkeleton = true)
{
	SceneBuilder scene;
	addPlanetAndPlayer(scene);
	// Hatching from the ground to the player's right.
	const auto place = onPlanet(0.5f, 0.3f);
	const int body = scene.addBody(2, place.first, "Fly1", place.second);
	// World gravity does not pull on the body, so it can hover and climb.
	scene.body(body)["gravityScale"] = 0.0f;
	SceneBuilder::setPart(scene.body(body), "LarvaFly", 3, "MainBody", "Fly1_3");
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	Json::Value& fixture = scene.addCircle(body, 0.25f, 0.2f);
	fixture["filter-groupIndex"] = 1;
	// The larva's own body deals the damage; there is no separate weapon body as the headless has.
	SceneBuilder::setBoolProperty(fixture, "DamageFixture", true);
	// Leaving the picture out gives a larva that is found by name but stays inert.
	if (withSkeleton)
	{
		Json::Value& image = scene.addImage(body, "", 2.0f, "Animation");
		SceneBuilder::setPart(image, "LarvaFly", 3, "Animation");
		SceneBuilder::setStringProperty(image, "AnimationFile", flySkeleton());
	}
	return scene;
}

struct Arena
{
	explicit Arena(const std::string& properties =
	                   "{\"LocalAttackPointLeft\":[2,1.5],\"LocalAttackPointRight\":[-2,1.5],\"RotationSpeed\":90}",
	               bool withSkeleton = true)
		: level(flyScene(properties, withSkeleton)), larva(level.find<LarvaFly>("Fly1")),
		  player(level.find<Player>("Player"))
	{
		if (larva && player)
		{
			handler = std::make_unique<LarvaFlyHandler>(larva, player);
			handler->start();
		}
	}
	void frames(int count)
	{
		for (int i = 0; i < count; ++i)
		{
			// The handler decides first, so its orders act in this same world step, and the clips
			// advance last.
			handler->update(kStep);
			level.steps(1);
			if (SkeletonAnimationBody* skeleton = larva->getSkeleton())
			{
				skeleton->update(kStep);
				skeleton->resume();
			}
		}
	}
	/// Frames until the larva reports the state (at most limit); answers whether it did.
	bool until(int state, int limit)
	{
		// The state is checked before each frame, so none is spent if it already holds, and once
		// more after the loop for the change made by the last frame.
		for (int i = 0; i < limit; ++i)
		{
			if (larva->getStateId() == state)
				return true;
			frames(1);
		}
		return larva->getStateId() == state;
	}
	objecttest::Level level;
	LarvaFly* larva;
	Player* player;
	// Declared last, so it is destroyed first, while the level and the larva and player it was
	// given still exist.
	std::unique_ptr<LarvaFlyHandler> handler;
};
} // namespace

TEST(LarvaFly, ReadsItsPropertiesAndWaitsHidden)
{
	Arena arena;
	ASSERT_NE(arena.larva, nullptr);
	EXPECT_EQ(arena.larva->getType(), 243);
	// RotationSpeed is given in degrees and kept in radians: 90 becomes 1.5707963.
	EXPECT_NEAR(arena.larva->rotationSpeed, 1.5707963f, 1e-5f);
	EXPECT_FLOAT_EQ(arena.larva->localAttackPointLeft.x, 2.0f);
	// The properties do not name a fly speed, so this is the default.
	EXPECT_FLOAT_EQ(arena.larva->flySpeed, 15.0f);
	EXPECT_EQ(arena.larva->getStateId(), LarvaFlyStateId::None);
	EXPECT_FALSE(arena.larva->getMainBody()->IsEnabled());
	EXPECT_FALSE(arena.larva->getSkeleton()->isVisible());
	arena.frames(5);
	EXPECT_EQ(arena.handler->getState(), LarvaFlyHandler::Approach);

	// A malformed point keeps (0, 0).
	Arena odd("{\"LocalAttackPointLeft\":\"far\"}");
	EXPECT_FLOAT_EQ(odd.larva->localAttackPointLeft.x, 0.0f);
	// Without a RotationSpeed the default applies: 60 degrees, or 1.0471976 radians.
	EXPECT_NEAR(odd.larva->rotationSpeed, 1.0471976f, 1e-5f);
}

TEST(LarvaFly, HatchesFliesUpToThePlayerDivesAndDiesOnTheGround)
{
	Arena arena;
	arena.larva->direction = 1;
	arena.larva->setBirthState(1, 0);
	EXPECT_EQ(arena.larva->getStateId(), LarvaFlyStateId::Birth);
	EXPECT_TRUE(arena.larva->getMainBody()->IsEnabled());
	EXPECT_EQ(arena.level.started(SoundId::LARVA_FLY_BIRTH), 1);
	// The planet's centre is the origin, so the length of the position is the height above that
	// centre and a growing length means climbing.
	const b2Vec2 start = arena.larva->getMainBody()->GetPosition();
	arena.frames(3);
	// Straight up its own axis, away from the planet.
	EXPECT_GT(arena.larva->getMainBody()->GetPosition().Length(), start.Length() + 0.5f);
	// While it hatches the handler never leaves its approach.
	EXPECT_EQ(arena.handler->getState(), LarvaFlyHandler::Approach);

	ASSERT_TRUE(arena.until(LarvaFlyStateId::Fly, 60));
	EXPECT_EQ(arena.level.started(SoundId::LARVA_FLY_WAIT), 1);
	// The hover point beside the player; then the prepare time, then the recoil.
	bool prepared = false;
	// The larva stays in Fly while its handler prepares, so the handler has to be looked at after
	// each frame; its Prepare would otherwise pass unseen.
	for (int i = 0; i < 400 && arena.larva->getStateId() == LarvaFlyStateId::Fly; ++i)
	{
		arena.frames(1);
		prepared = prepared || arena.handler->getState() == LarvaFlyHandler::Prepare;
	}
	EXPECT_TRUE(prepared);
	ASSERT_EQ(arena.larva->getStateId(), LarvaFlyStateId::StartAttack);
	EXPECT_EQ(arena.handler->getState(), LarvaFlyHandler::Attack);
	// During the recoil the larva hands out no damage, so touching it does not hurt until the dive
	// begins.
	EXPECT_EQ(arena.larva->getDamageInfo(nullptr), nullptr);

	ASSERT_TRUE(arena.until(LarvaFlyStateId::Attack, 60));
	// The caller owns the returned damage, hence the unique_ptr.
	std::unique_ptr<DamageInfo> dive(arena.larva->getDamageInfo(nullptr));
	ASSERT_NE(dive, nullptr);
	EXPECT_EQ(dive->getType(), DamageType::LarvaFlyDamageInfo);
	// The dive has its own speed of 35, well above the 15 of normal flight.
	EXPECT_NEAR(arena.larva->getMainBody()->GetLinearVelocity().Length(), 35.0f, 0.5f);
	// Blows do nothing to it.
	arena.larva->takeDamage(blow(0, 1, 5.0f).get());
	EXPECT_EQ(arena.larva->getStateId(), LarvaFlyStateId::Attack);

	// The dive ends on the ground (it may take the player on its way).
	ASSERT_TRUE(arena.until(LarvaFlyStateId::Death, 120));
	EXPECT_EQ(arena.level.started(SoundId::LARVA_FLY_DIE), 1);
	// Gives the larva a moment to come to rest; the speed of the dive must not carry on after the
	// impact.
	arena.frames(2);
	EXPECT_LT(arena.larva->getMainBody()->GetLinearVelocity().Length(), 0.01f);
	// Death lasts while the 0.4 s "Die" clip plays, and Dead follows it.
	ASSERT_TRUE(arena.until(LarvaFlyStateId::Dead, 60));
	// The handler leaves a dead larva alone.
	arena.frames(40);
	EXPECT_EQ(arena.larva->getStateId(), LarvaFlyStateId::Dead);
	// A dead larva keeps its body in the world, unlike one in None, whose body is disabled.
	EXPECT_TRUE(arena.larva->getMainBody()->IsEnabled());
}

TEST(LarvaFly, LookRuleWindowsDifferByFacing)
{
	Arena arena;
	arena.larva->direction = 1;
	// Brings the larva out of hiding, as its body is disabled until then.
	arena.larva->setBirthState(1, 0);
	b2Body* body = arena.larva->getMainBody();
	body->SetTransform(b2Vec2(0.0f, 14.0f), 0.0f);
	body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	// Each call sets facing, place and spin afresh, so no case depends on the one before. The
	// angle runs anticlockwise from the right and the target lies 5 m away: -85 degrees gives
	// about (0.44, 9.02), 150 degrees about (-4.33, 16.5).
	const auto lookAt = [&](float degrees, int facing) {
		arena.larva->setFacing(facing);
		body->SetTransform(b2Vec2(0.0f, 14.0f), 0.0f);
		body->SetAngularVelocity(0.0f);
		const float a = degrees * 0.017453292f;
		b2Vec2 target(5.0f * std::cos(a), 14.0f + 5.0f * std::sin(a));
		arena.larva->sendEvent(LarvaFlyEvent::Look, &target);
		arena.level.steps(1); // without the handler, which would look at the player

	};
	lookAt(-85.0f, 1); // straight below, a little to the right: nothing
	EXPECT_EQ(arena.larva->direction, 1);
	// Facing left, the larva ignores a target at -85 degrees but turns for one at -79, so the edge
	// of the window lies between the two.
	lookAt(-79.0f, 1); // flips to face right
	EXPECT_EQ(arena.larva->direction, 2);
	EXPECT_LT(arena.larva->getSkeleton()->getScaleX(), 0.0f);
	lookAt(150.0f, 1); // up and to the left while facing left: flips
	EXPECT_EQ(arena.larva->direction, 2);
	// Both looks at 150 degrees end with direction 2, the first by turning round from 1 and this
	// one by not turning.
	lookAt(150.0f, 2); // the same facing right only turns upright
	EXPECT_EQ(arena.larva->direction, 2);
}

TEST(LarvaFly, CheckpointBringsALarvaInFlightBackAsSavedAndTheHandlerWhereItWas)
{
	Arena arena;
	arena.larva->setBirthState(2, 2);
	ASSERT_TRUE(arena.until(LarvaFlyStateId::Fly, 60));
	arena.larva->setFacing(2);
	// The larva and its handler are saved separately, and each is loaded into its own counterpart
	// below.
	const Json::Value larva = savedState(arena.larva);
	const Json::Value handler = savedState(arena.handler.get());
	EXPECT_EQ(larva["State"].asInt(), LarvaFlyStateId::Fly);

	// Out of the pool, in play and facing as it was saved.
	Arena restored;
	// This larva has never hatched, so the load itself has to enable its body and show it in
	// flight.
	loadState(restored.larva, larva);
	EXPECT_EQ(restored.larva->getStateId(), LarvaFlyStateId::Fly);
	EXPECT_TRUE(restored.larva->getMainBody()->IsEnabled());
	EXPECT_EQ(restored.larva->direction, 2);
	EXPECT_LT(restored.larva->getSkeleton()->getScaleX(), 0.0f);
	loadState(restored.handler.get(), handler);
	EXPECT_EQ(restored.handler->getState(), arena.handler->getState());
	// The handler's key is built from its larva's, which keeps the pair together in a save.
	EXPECT_EQ(restored.handler->getStateKey(), "Handler" + restored.larva->getStateKey());

	// One making ready to dive makes ready at the point it had; a saved None hides it again.
	arena.larva->setStartAttackState(b2Vec2(1.5f, -2.0f));
	loadState(restored.larva, savedState(arena.larva));
	EXPECT_EQ(restored.larva->getStateId(), LarvaFlyStateId::StartAttack);
	// Comparing the whole saves also covers the attack point, which has no check of its own here.
	EXPECT_EQ(savedState(restored.larva), savedState(arena.larva));
	// A save with nothing but the state; 0 is None.
	loadState(restored.larva, member("State", 0));
	EXPECT_EQ(restored.larva->getStateId(), LarvaFlyStateId::None);
	EXPECT_FALSE(restored.larva->getMainBody()->IsEnabled());
}

TEST(LarvaFly, WithoutItsSkeletonItStaysHidden)
{
	Arena arena("{}", false);
	ASSERT_NE(arena.larva, nullptr);
	EXPECT_TRUE(arena.larva->isInert());
	// This would normally enable the body and start the hatching; an inert larva ignores it.
	arena.larva->setBirthState(1, 1);
	arena.frames(3);
	EXPECT_EQ(arena.larva->getStateId(), LarvaFlyStateId::None);
	EXPECT_FALSE(arena.larva->getMainBody()->IsEnabled());
}
