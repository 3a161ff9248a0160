/*
 * Drives the boss's bomb through small built scenes: first the bomb itself, with its states, its
 * reaction to hits, its flight and its saved state, then together with the handler that steers it
 * toward the player. Physics moves when level.steps runs and animations are advanced by playing
 * the skeleton, so a test picks which of the two clocks goes on. A handler fills the bomb's
 * callback slots and works through its own update, and the tests call onLaunch themselves to set
 * it going.
 */
#include "../BossTestSupport.h"

#include "bosses/bombs/BossOtherBombCodes.h"
#include "bosses/bombs/BossOtherBombFlyStateController.h"
#include "bosses/bombs/BossOtherBombHandler.h"
#include "bosses/common/PlayerLightAuraDamageInfo.h"
#include "app/helpers/TimeIncreaser.h"
#include "world/damage/DamageSimpleItem.h"
#include "world/damage/TypedDamageInfo.h"
#include "world/entities/EntityQueueManager.h"

#include <cmath>
#include <memory>

using namespace bosstest;

namespace
{
SceneBuilder bombScene(const b2Vec2& bombAt = b2Vec2(0.0f, 5.0f), bool player = false,
                       const b2Vec2& playerAt = b2Vec2(8.0f, 1.35f))
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene);
	addBomb(scene, bombAt);
	if (player)
		addRealPlayer(scene, playerAt);
	return scene;
}

// Plays the skeleton for 0.7 s, long enough for the birth animation to end and the bomb to go over
// to Fly. No world step runs here, so the bomb is still where it was.
void beBorn(BossOtherBomb* bomb)
{
	bomb->sendEvent(BossOtherBombEvent::BeBorn);
	play(bomb->getSkeleton(), 0.7f);
}
} // namespace

TEST(BossOtherBombTest, ACycleFromHiddenThroughFlightAndGroundBlastBackToHidden)
{
	Level level(bombScene());
	auto* bomb = level.find<BossOtherBomb>("Bomb");
	ASSERT_NE(nullptr, bomb);
	EXPECT_EQ(195, bomb->getType());
	EXPECT_EQ(BossOtherBombStateId::None, bomb->getStateId());
	EXPECT_FALSE(bomb->getMainBody()->IsEnabled());
	EXPECT_FALSE(bomb->getSkeleton()->isVisible());
	EXPECT_FALSE(EntityManager::getInstance()->contains(bomb));
	int finished = 0;
	bomb->onFinished = [&]() { ++finished; };

	bomb->sendEvent(BossOtherBombEvent::BeBorn);
	EXPECT_EQ("Birth", animationOf(bomb->getSkeleton()));
	EXPECT_TRUE(bomb->getMainBody()->IsEnabled());
	EXPECT_TRUE(EntityManager::getInstance()->contains(bomb));
	EXPECT_EQ(1, level.started("BOSS_OTHER_BOMB_BIRTH"));
	bomb->sendEvent(BossOtherBombEvent::Stand);
	EXPECT_EQ("Birth", animationOf(bomb->getSkeleton())) << "being born it ignores the stand order";
	play(bomb->getSkeleton(), 0.7f);
	EXPECT_EQ(BossOtherBombStateId::Fly, bomb->getStateId());

	bomb->sendEvent(BossOtherBombEvent::Stand);
	EXPECT_EQ("Stand", animationOf(bomb->getSkeleton()));
	// A bomb that only stands has no damage to give. The caller owns what getDamageInfo returns,
	// hence the unique_ptr, here and for the blast below.
	EXPECT_EQ(nullptr, std::unique_ptr<DamageInfo>(bomb->getDamageInfo(nullptr)));
	int steps = 0;
	// The limit of 240 steps turns a bomb that never lands into a failed assertion instead of an
	// endless loop.
	while (bomb->getStateId() != BossOtherBombStateId::Explode && steps < 240)
	{
		level.steps(1);
		++steps;
	}
	ASSERT_EQ(BossOtherBombStateId::Explode, bomb->getStateId()) << "the ground sets it off";
	EXPECT_EQ(1, level.started("BOSS_OTHER_BOMB_EXPLOSION"));
	std::unique_ptr<DamageInfo> blast(bomb->getDamageInfo(nullptr));
	ASSERT_NE(nullptr, blast);
	EXPECT_EQ(28, blast->getType());
	EXPECT_FLOAT_EQ(1.0f, blast->getDamage());
	play(bomb->getSkeleton(), 0.9f);
	EXPECT_EQ(1, finished);
	EXPECT_EQ(BossOtherBombStateId::None, bomb->getStateId());
	level.steps(1);
	EXPECT_FALSE(bomb->getMainBody()->IsEnabled());

	beBorn(bomb);
	EXPECT_EQ(BossOtherBombStateId::Fly, bomb->getStateId()) << "it can be born again";
}

TEST(BossOtherBombTest, TheLightKillsItAnyOtherHitSetsItOff)
{
	Level level(bombScene());
	auto* bomb = level.find<BossOtherBomb>("Bomb");
	ASSERT_NE(nullptr, bomb);
	// Each row is a hit type, its damage, whether the bomb stands first, and the state expected
	// after. Type 34 with damage 1 kills a flying or a standing bomb, but with damage 0 leaves it
	// flying; types 38 and 1 set it off, the latter at just 0.5.
	const struct
	{
		int type;
		float damage;
		bool stand;
		int after;
	} cases[] = {
		{34, 1.0f, false, BossOtherBombStateId::Death}, {34, 1.0f, true, BossOtherBombStateId::Death},
		{38, 1.0f, false, BossOtherBombStateId::Explode}, {1, 0.5f, true, BossOtherBombStateId::Explode},
		{34, 0.0f, false, BossOtherBombStateId::Fly},
	};
	for (const auto& c : cases)
	{
		// Each row starts from a newly born bomb, since the hit before may have left it dying or
		// exploding.
		bomb->switchToNone();
		beBorn(bomb);
		if (c.stand)
			bomb->sendEvent(BossOtherBombEvent::Stand);
		TypedDamageInfo hit(c.type, c.damage);
		bomb->takeDamage(&hit);
		EXPECT_EQ(c.after, bomb->getStateId()) << c.type << " " << c.damage << " " << c.stand;
	}
	bomb->switchToNone();
	bomb->sendEvent(BossOtherBombEvent::BeBorn);
	PlayerLightAuraDamageInfo light;
	light.damage = 1.0f;
	bomb->takeDamage(&light);
	EXPECT_EQ(BossOtherBombStateId::Birth, bomb->getStateId()) << "being born it ignores the light";
	level.steps(3);
}

TEST(BossOtherBombTest, FlightReachesItsTargetAndReportsOnce)
{
	Level level(bombScene());
	auto* bomb = level.find<BossOtherBomb>("Bomb");
	ASSERT_NE(nullptr, bomb);
	bomb->getMainBody()->SetGravityScale(0.0f);
	beBorn(bomb);
	int arrived = 0;
	bomb->onArrived = [&]() { ++arrived; };
	b2Vec2 target(2.0f, 5.0f);
	bomb->sendEvent(BossOtherBombEvent::FlyTo, &target);
	level.steps(150);
	EXPECT_EQ(1, arrived);
	EXPECT_NEAR(2.0f, bomb->getMainBody()->GetPosition().x, 0.3f);
	EXPECT_EQ(BossOtherBombStateId::Fly, bomb->getStateId());
}

namespace
{
/// A planet as the levels have it: radius 24 round the origin, pulling at 15 m/s squared; the
/// bomb hangs a metre above its top and the player stands at the polar angle given.
SceneBuilder bombPlanetScene(float playerPolarDegrees)
{
	SceneBuilder scene;
	scene.setRadialGravity(b2Vec2(0.0f, 0.0f), -15.0f);
	const int planet = scene.addBody(0, b2Vec2(0.0f, 0.0f), "Planet");
	SceneBuilder::setPart(scene.body(planet), "Object", 1, "MainBody", "planet_1");
	Json::Value& ground = scene.addCircle(planet, 24.0f);
	ground["filter-groupIndex"] = 1;
	SceneBuilder::setPart(ground, "Object", 1, "Ground");
	SceneBuilder::setBoolProperty(ground, "IsGround", true);
	addBomb(scene, b2Vec2(0.0f, 25.0f));
	const float polar = playerPolarDegrees * b2_pi / 180.0f;
	// The player's centre is 0.85 above the ground along the polar direction. Taking 90 degrees
	// off the polar angle turns his up axis away from the planet: at 70 degrees he is turned by
	// -20, at 90 he would be upright.
	addRealPlayer(scene, 24.85f * b2Vec2(std::cos(polar), std::sin(polar)), polar - 0.5f * b2_pi);
	return scene;
}
} // namespace

// On a planet the pull is added to a flying bomb before each step: the bomb still has to reach
// its rise point, or it would hang there for good and never turn toward the player.
TEST(BossOtherBombHandlerTest, UnderThePlanetsPullAThrownBombReachesItsRiseAndTurnsToThePlayer)
{
	// The bomb hangs at 90 degrees, so 70 and 110 put the player 20 degrees to either side and
	// check both turns.
	for (const float polar : {70.0f, 110.0f})
	{
		Level level(bombPlanetScene(polar));
		auto* bomb = level.find<BossOtherBomb>("Bomb");
		auto* player = level.find<Player>("Player");
		ASSERT_NE(nullptr, bomb);
		ASSERT_NE(nullptr, player);
		BossOtherBombHandler handler(bomb, player, nullptr);
		handler.start();
		beBorn(bomb);
		bomb->onLaunch();
		const b2Vec2 rise = handler.getTarget();
		int frame = 0;
		for (; frame < 600 && handler.getMode() == BossOtherBombHandler::Rising; ++frame)
		{
			handler.update(1.0f / 60.0f);
			level.steps(1);
		}
		ASSERT_EQ(BossOtherBombHandler::Drifting, handler.getMode()) << polar << ": it never got to its rise point";
		EXPECT_LT((bomb->getMainBody()->GetPosition() - rise).Length(), 0.3f) << polar;
		// The next point lies a step round the planet toward the player.
		const float side = bomb->getMainBody()->GetLocalPoint(player->getMainBody()->GetPosition()).x;
		// Both x values are in the bomb's own frame, so their product is positive only when the
		// player and the new target lie on the same side of it.
		EXPECT_GT(side * bomb->getMainBody()->GetLocalPoint(handler.getTarget()).x, 0.0f) << polar;
		for (; frame < 1200 && handler.getMode() == BossOtherBombHandler::Drifting; ++frame)
		{
			handler.update(1.0f / 60.0f);
			level.steps(1);
		}
		EXPECT_EQ(BossOtherBombHandler::Dropping, handler.getMode()) << polar << ": it never came over the player";
	}
}

TEST(BossOtherBombTest, SaveWritesTheStateAndLoadOnlyHides)
{
	Level level(bombScene());
	auto* bomb = level.find<BossOtherBomb>("Bomb");
	ASSERT_NE(nullptr, bomb);
	// State 5 is None and state 0 is Fly. Loading 0 leaves a flying bomb as it was, and loading 5
	// puts it away.
	EXPECT_EQ(member("State", 5), savedState(bomb));
	beBorn(bomb);
	EXPECT_EQ(member("State", 0), savedState(bomb));
	loadState(bomb, member("State", 0));
	EXPECT_EQ(BossOtherBombStateId::Fly, bomb->getStateId());
	loadState(bomb, member("State", 5));
	EXPECT_EQ(BossOtherBombStateId::None, bomb->getStateId());
}

TEST(BossOtherBombHandlerTest, ALaunchRisesSixToNineMetresAndRampsTheSpeed)
{
	Level level(bombScene(b2Vec2(0.0f, 5.0f), true, b2Vec2(8.0f, 1.35f)));
	auto* bomb = level.find<BossOtherBomb>("Bomb");
	auto* player = level.find<Player>("Player");
	ASSERT_NE(nullptr, bomb);
	ASSERT_NE(nullptr, player);
	auto handler = std::make_unique<BossOtherBombHandler>(bomb, player, nullptr);
	handler->start();
	beBorn(bomb);
	bomb->onLaunch();
	EXPECT_EQ(BossOtherBombHandler::Rising, handler->getMode());
	EXPECT_FLOAT_EQ(0.0f, handler->getTarget().x - bomb->getMainBody()->GetPosition().x);
	const float rise = handler->getTarget().y - bomb->getMainBody()->GetPosition().y;
	EXPECT_GE(rise, 6.0f);
	EXPECT_LT(rise, 9.0f);
	// With no world steps the bomb stays in place, so one second's worth of handler updates tests
	// the speed ramp alone.
	for (int i = 0; i < 60; ++i)
		handler->update(1.0f / 60.0f);
	EXPECT_NEAR(5.5f, bomb->flySpeed, 0.05f);

	// The handler gone, the bomb's slots are empty again.
	handler.reset();
	EXPECT_FALSE(bomb->onLaunch);
	EXPECT_FALSE(bomb->onArrived);
	EXPECT_FALSE(bomb->onFinished);
}

TEST(BossOtherBombHandlerTest, ABombAboveThePlayerDropsAtOnceAndStopEmptiesItsSlots)
{
	Level level(bombScene(b2Vec2(0.5f, 6.0f), true, b2Vec2(-0.29f, 1.35f)));
	auto* bomb = level.find<BossOtherBomb>("Bomb");
	auto* player = level.find<Player>("Player");
	BossOtherBombHandler handler(bomb, player, nullptr);
	handler.start();
	beBorn(bomb);
	bomb->onLaunch();
	handler.update(1.0f / 60.0f);
	EXPECT_EQ(BossOtherBombHandler::Dropping, handler.getMode()) << "|x| = 0.79";
	EXPECT_EQ(BossOtherBombStateId::Stand, bomb->getStateId());
	EXPECT_EQ("Stand", animationOf(bomb->getSkeleton()));
	handler.stop();
	EXPECT_FALSE(bomb->onLaunch);
}

TEST(BossOtherBombHandlerTest, FallingItGoesOffWithinSixMetresOfThePlayer)
{
	for (const float gap : {5.9f, 6.1f})
	{
		// Both bodies share x = 0, so gap is the whole distance between their centres: 5.9 puts
		// the bomb at y = 7.25 and sets it off, 6.1 puts it at 7.45 and does not.
		Level level(bombScene(b2Vec2(0.0f, 1.35f + gap), true, b2Vec2(0.0f, 1.35f)));
		auto* bomb = level.find<BossOtherBomb>("Bomb");
		auto* player = level.find<Player>("Player");
		BossOtherBombHandler handler(bomb, player, nullptr);
		handler.start();
		beBorn(bomb);
		// Loading state 4 puts the handler straight into the fall, without a launch or a flight.
		// No world step follows, so the gap stays exact.
		loadState(&handler, member("State", 4));
		handler.update(1.0f / 60.0f);
		EXPECT_EQ(gap < 6.0f, bomb->getStateId() == BossOtherBombStateId::Explode) << gap;
	}
}

TEST(BossOtherBombHandlerTest, TheBlastHurtsAStandingPlayerAndOnlyPushesALyingOne)
{
	Level level(bombScene(b2Vec2(1.0f, 1.6f), true, b2Vec2(0.0f, 1.35f)));
	auto* bomb = level.find<BossOtherBomb>("Bomb");
	auto* player = level.find<Player>("Player");
	BossOtherBombHandler handler(bomb, player, nullptr);
	handler.start();
	beBorn(bomb);
	bomb->explode();
	ASSERT_EQ(BossOtherBombStateId::Explode, bomb->getStateId());
	// After 0.4 s of the blast animation the explosion radius must already reach past the player;
	// otherwise no hit would be due and the counts below would mean nothing.
	play(bomb->getSkeleton(), 0.4f);
	ASSERT_GT(bomb->getExplosionRadius(), bomb->getDistanceFromRoot(player->getMainBody()));
	EntityQueueManager* queue = EntityManager::getInstance()->getQueueManager();
	// Hits are counted against what the queue already holds. No world step runs between the
	// checks, so before + 1 has to stand unchanged after the second update.
	const size_t before = queue->getPendingCount();
	handler.update(1.0f / 60.0f);
	EXPECT_EQ(before + 1, queue->getPendingCount()) << "a hit for the standing player";

	player->fallBackward(0.0f, 0.0f);
	play(player->getSkeleton(), 1.0f);
	ASSERT_TRUE(player->isLying());
	handler.update(1.0f / 60.0f);
	EXPECT_EQ(before + 1, queue->getPendingCount()) << "no hit for a lying player";
	EXPECT_TRUE(player->isFalling()) << "he is shoved instead";
}

TEST(BossOtherBombTest, AHeldBombPassesThroughTheOtherBrother)
{
	SceneBuilder scene = bombScene(b2Vec2(0.0f, 2.0f));
	// No sword body is added, so the bomb's one circle meets the brother's one box, which gives
	// the single contact counted below.
	addOtherBro(scene, b2Vec2(0.2f, 1.35f), false);
	Level level(scene);
	auto* bomb = level.find<BossOtherBomb>("Bomb");
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bomb);
	ASSERT_NE(nullptr, bro);
	beBorn(bomb);
	level.steps(1);
	// Box2D enables a contact afresh each time it updates it, so passing through shows as a
	// contact that touches but is switched off for this step. The count makes the test fail if no
	// contact was found at all.
	int touching = 0;
	for (b2ContactEdge* edge = bomb->getMainBody()->GetContactList(); edge; edge = edge->next)
		if (edge->other == bro->getMainBody() && edge->contact->IsTouching())
		{
			++touching;
			EXPECT_FALSE(edge->contact->IsEnabled());
		}
	EXPECT_EQ(1, touching);
}
