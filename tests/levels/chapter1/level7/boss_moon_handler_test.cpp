#include "bosses/moon/MoonTestScene.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEatDamageInfo.h"
#include "engine/base/RandomHelper.h"
#include "levels/chapter1/level7/BossMoonHandler.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <memory>

using namespace objecttest;
using namespace bosstest;

namespace
{
constexpr int kFly = 5;
constexpr int kAttackShot = 13;
constexpr int kAttackSimple = 23;
constexpr int kEat = 24;
constexpr int kCaught = 11;

/// The moon (body at (0, 10), angle 0) with the player placed beside it; the world is never
/// stepped, so both stay where they were put.
struct Arena
{
	explicit Arena(const b2Vec2& playerAt) : level(sceneWith(playerAt))
	{
		moon = level.find<BossMoon>("BossMoon");
		player = level.find<Player>("Player");
		if (moon && player)
			handler = std::make_unique<BossMoonHandler>(moon, player);
	}
	static SceneBuilder sceneWith(const b2Vec2& playerAt)
	{
		SceneBuilder scene;
		addMoon(scene);
		addRealPlayer(scene, playerAt);
		return scene;
	}
	void fly(int facing)
	{
		moon->setDirection(facing);
		moon->setFlyState();
	}

	Level level;
	BossMoon* moon = nullptr;
	Player* player = nullptr;
	std::unique_ptr<BossMoonHandler> handler;
};

/// A seed whose first draw of 0..9 is below 5 (wanted true) or not.
unsigned seedDrawing(bool low)
{
	for (unsigned seed = 1;; ++seed)
	{
		engine::RandomHelper::seed(seed);
		if ((engine::RandomHelper::random_int<int>(0, 9) < 5) == low)
			return seed;
	}
}
} // namespace

// Where the player stands against where the moon faces decides the turn and the close attack.
TEST(BossMoonHandlerTest, TheFlyingMoonTurnsToThePlayerAndAttacksOnlyWhenItTurnsClose)
{
	struct Case
	{
		const char* what;
		b2Vec2 player;
		int facing;
		int seedLow; // -1: no draw matters
		int state;
		int direction;
	};
	const Case cases[] = {
		{"behind on the right, close", b2Vec2(5.0f, 10.0f), 1, -1, kAttackSimple, 2},
		{"behind on the right, exactly 25 m", b2Vec2(25.0f, 10.0f), 1, -1, kAttackSimple, 2},
		{"behind on the right, far", b2Vec2(30.0f, 10.0f), 1, -1, kFly, 2},
		{"level with the moon counts as the right", b2Vec2(0.0f, 4.0f), 1, -1, kAttackSimple, 2},
		{"behind on the left, low draw", b2Vec2(-5.0f, 10.0f), 2, 1, kAttackSimple, 1},
		{"behind on the left, high draw", b2Vec2(-5.0f, 10.0f), 2, 0, kEat, 1},
		{"behind on the left, far", b2Vec2(-26.0f, 10.0f), 2, 0, kFly, 1},
		{"ahead on the left, close", b2Vec2(-5.0f, 10.0f), 1, -1, kFly, 1},
		{"ahead on the right, close", b2Vec2(5.0f, 10.0f), 2, -1, kFly, 2},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		Arena arena(c.player);
		ASSERT_TRUE(arena.handler);
		arena.fly(c.facing);
		if (c.seedLow >= 0)
			engine::RandomHelper::seed(seedDrawing(c.seedLow == 1));
		arena.handler->update(1.0f / 60.0f);
		EXPECT_EQ(arena.moon->getStateId(), c.state);
		EXPECT_EQ(arena.moon->getDirection(), c.direction);
	}
}

// A comet every 3 s of flight; the timer holds while the moon does something else.
TEST(BossMoonHandlerTest, ShootsEveryThreeSecondsOfFlightOnly)
{
	Arena arena(b2Vec2(-5.0f, 10.0f));
	ASSERT_TRUE(arena.handler);
	arena.fly(1);
	arena.handler->update(1.0f);
	arena.handler->update(1.5f);
	EXPECT_EQ(arena.moon->getStateId(), kFly);
	EXPECT_FLOAT_EQ(arena.handler->getShotTimer(), 2.5f);

	arena.moon->setCaughtState();
	ASSERT_EQ(arena.moon->getStateId(), kCaught);
	arena.handler->update(2.0f);
	EXPECT_FLOAT_EQ(arena.handler->getShotTimer(), 2.5f);

	arena.fly(1);
	arena.handler->update(0.5f);
	EXPECT_EQ(arena.moon->getStateId(), kAttackShot);
	EXPECT_FLOAT_EQ(arena.handler->getShotTimer(), 0.0f);
}

// While shooting the moon may turn, but never attacks and the timer stands still.
TEST(BossMoonHandlerTest, TurningWhileShootingNeverAttacks)
{
	Arena arena(b2Vec2(5.0f, 10.0f));
	ASSERT_TRUE(arena.handler);
	arena.fly(2);
	arena.handler->update(3.0f);
	ASSERT_EQ(arena.moon->getStateId(), kAttackShot);
	arena.moon->setDirection(1);
	arena.handler->update(1.0f);
	EXPECT_EQ(arena.moon->getStateId(), kAttackShot);
	EXPECT_EQ(arena.moon->getDirection(), 2);
	EXPECT_FLOAT_EQ(arena.handler->getShotTimer(), 0.0f);
}

// A dead player is left alone: no turn, no attack, no shot.
TEST(BossMoonHandlerTest, SendsNothingWhileThePlayerIsDead)
{
	Arena arena(b2Vec2(5.0f, 14.0f));
	ASSERT_TRUE(arena.handler);
	BossMoonEatDamageInfo bite(arena.moon);
	bite.damagingFixture = arena.moon->getArmLeftBody()->GetFixtureList();
	bite.damagedFixture = arena.player->getMainBody()->GetFixtureList();
	arena.player->takeDamage(&bite);
	arena.level.steps(2);
	ASSERT_TRUE(arena.player->isDead());
	arena.fly(1);
	const int facing = arena.moon->getDirection();
	arena.handler->update(5.0f);
	EXPECT_EQ(arena.moon->getStateId(), kFly);
	EXPECT_EQ(arena.moon->getDirection(), facing);
	EXPECT_FLOAT_EQ(arena.handler->getShotTimer(), 0.0f);
}
