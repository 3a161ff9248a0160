/*
 * Checks the decisions of the handler that runs the other brother's fight: when he walks,
 * teleports, attacks or sends a dark wave, where he reappears, and what his death and a save do.
 * Most tests build a Battle, which puts him at x = 0 facing right, so the player's x is the
 * distance between them. The handler is then updated without stepping the physics, which keeps
 * those distances exact. Attack results are fed in by calling its callbacks directly.
 */
#include "../BossTestSupport.h"

#include "bosses/bombs/BossOtherBombCodes.h"
#include "bosses/otherbro/OtherBroBattleHandler.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "player/damage/PlayerAttackType.h"
#include "world/movement/BodyMovementController.h"

#include <cmath>
#include <memory>

using namespace bosstest;

namespace
{
SceneBuilder battleScene(const b2Vec2& playerAt, int bombs = 0)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene);
	// The false leaves out his sword, which these decisions do not need.
	addOtherBro(scene, b2Vec2(0.0f, 1.35f), false);
	addRealPlayer(scene, playerAt);
	for (int i = 0; i < bombs; ++i)
		addBomb(scene, b2Vec2(-3.0f - 2.0f * i, 4.0f), 40 + i, "Bomb" + std::to_string(i));
	return scene;
}

struct Battle
{
	// The bomb count has to match the one given to battleScene, since the bombs are looked up by
	// the names made there.
	explicit Battle(const SceneBuilder& scene, int bombs = 0) : level(scene)
	{
		bro = level.find<OtherBro>("OtherBro");
		player = level.find<Player>("Player");
		for (int i = 0; i < bombs; ++i)
			this->bombs.push_back(level.find<BossOtherBomb>("Bomb" + std::to_string(i)));
		handler = std::make_unique<OtherBroBattleHandler>(bro, player, this->bombs);
		handler->start();
		// Cooldowns far off unless a test wants them.
		handler->darkWaveTime = handler->sphereTime = handler->dashTime = 1000.0f;
		// 2 is facing right, towards a player at positive x. With 1 the melee cases would count
		// the player as behind him.
		bro->getMovementController()->facing = 2;
		bro->setState(new OtherBroStandingStateController());
		handler->setState(OtherBroBattleHandler::Approach1);
	}
	// One frame of decisions; nothing moves, so a second call sees the same distance.
	void step() { handler->update(1.0f / 60.0f); }

	// Members are destroyed in reverse order, so the handler goes before the level that owns the
	// objects its raw pointers refer to. Keep the level first.
	Level level;
	OtherBro* bro = nullptr;
	Player* player = nullptr;
	std::vector<BossOtherBomb*> bombs;
	std::unique_ptr<OtherBroBattleHandler> handler;
};
} // namespace

TEST(OtherBroBattleHandlerTest, HeTeleportsFromEighteenMetresAndWalksFromLess)
{
	// The limit belongs to the teleport: exactly 18 teleports, 17.99 walks.
	const struct
	{
		float x;
		int state;
		int boss;
	} cases[] = {
		{18.0f, OtherBroBattleHandler::Teleport1, OtherBroStateId::Standing},
		{17.99f, OtherBroBattleHandler::Approach1, OtherBroStateId::Moving},
	};
	for (const auto& c : cases)
	{
		Battle battle(battleScene(b2Vec2(c.x, 1.35f)));
		battle.step();
		EXPECT_EQ(c.state, battle.handler->getState()) << c.x;
		EXPECT_EQ(c.boss, battle.bro->getStateId()) << c.x;
	}
}

TEST(OtherBroBattleHandlerTest, ADueDarkWaveComesFirstWithinSixMetres)
{
	for (const float x : {6.0f, 6.01f})
	{
		Battle battle(battleScene(b2Vec2(x, 1.35f)));
		// A wait of 0 makes the wave due at once. When it fires, the elapsed timer returns to 0
		// and a new wait of at least 25 is drawn.
		battle.handler->darkWaveTime = 0.0f;
		battle.step();
		// x is the same literal as in the list, so the exact comparison holds.
		if (x == 6.0f)
		{
			EXPECT_EQ(OtherBroStateId::DarkWave, battle.bro->getStateId());
			EXPECT_FLOAT_EQ(0.0f, battle.handler->darkWaveTimer);
			EXPECT_GE(battle.handler->darkWaveTime, 25.0f);
		}
		else
			EXPECT_EQ(OtherBroBattleHandler::Melee1, battle.handler->getState()) << "in reach, facing him";
	}
}

TEST(OtherBroBattleHandlerTest, HeAttacksWithinReachOnlyWhenFacingThePlayer)
{
	// Reach includes 8.5 itself. The player at -3 is well within it but behind, so the boss has to
	// turn first.
	const struct
	{
		float x;
		int state;
	} cases[] = {{8.5f, OtherBroBattleHandler::Melee1},
	             {8.51f, OtherBroBattleHandler::Approach1},
	             {-3.0f, OtherBroBattleHandler::Approach1}};
	for (const auto& c : cases)
	{
		Battle battle(battleScene(b2Vec2(c.x, 1.35f)));
		battle.step();
		EXPECT_EQ(c.state, battle.handler->getState()) << c.x;
		if (c.x < 0.0f)
		{
			EXPECT_EQ(OtherBroStateId::Moving, battle.bro->getStateId());
			EXPECT_EQ(1, battle.bro->getFacing()) << "he turns to the player behind him";
		}
	}
	Battle battle(battleScene(b2Vec2(3.0f, 1.35f)));
	battle.step();
	// The first step chose Melee1 and this one starts the attack itself.
	battle.step();
	EXPECT_EQ(OtherBroStateId::Attack, battle.bro->getStateId());
	battle.handler->onAttackFinished(OtherBroAttackType::Attack4);
	EXPECT_EQ(OtherBroBattleHandler::Rest1, battle.handler->getState());
	// The previous callback moved the fight to Rest1, so Melee1 is put back before the next attack
	// type is tried.
	battle.handler->setState(OtherBroBattleHandler::Melee1);
	battle.handler->onAttackFinished(OtherBroAttackType::Attack2);
	EXPECT_EQ(OtherBroBattleHandler::Approach1, battle.handler->getState());
	battle.handler->onAttackFinished(OtherBroAttackType::DashAttack);
	EXPECT_EQ(OtherBroBattleHandler::Teleport3, battle.handler->getState());
}

TEST(OtherBroBattleHandlerTest, HeReappearsFifteenDegreesBehindThePlayerOnThePlanet)
{
	SceneBuilder scene;
	scene.setRadialGravity(b2Vec2(0.0f, 0.0f), 10.0f);
	const int planet = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Object", 1, "Planet");
	scene.addCircle(planet, 10.0f);
	// On the far side of the planet, so that the placement has to move him.
	addOtherBro(scene, b2Vec2(0.0f, -11.0f), false);
	const float at = 0.4f;
	// The angle at runs clockwise from the top, hence sine for x and cosine for y. The body is
	// turned by -at to stand upright there.
	addRealPlayer(scene, b2Vec2(10.8f * std::sin(at), 10.8f * std::cos(at)), -at);
	Level level(scene);
	auto* bro = level.find<OtherBro>("OtherBro");
	auto* player = level.find<Player>("Player");
	OtherBroBattleHandler handler(bro, player, {});
	for (const int facing : {2, 1})
	{
		player->getMovementController()->facing = facing;
		handler.placeBossBehindPlayer();
		const b2Vec2 p = player->getMainBody()->GetWorldCenter();
		const b2Vec2 b = bro->getMainBody()->GetPosition();
		EXPECT_NEAR(p.Length(), b.Length(), 1e-3f);
		const float turn = std::atan2(b.y, b.x) - std::atan2(p.y, p.x);
		// Facing 2 looks clockwise, so behind is a positive turn. The added term is the -0.0016 by
		// which 3.14 differs from pi; it exceeds the 1e-3 tolerance and has to be counted: 0.2618
		// - 0.0016 = 0.2602 for facing 2.
		const float expected = (facing == 2 ? 15.0f : -15.0f) * 0.017453292f + (3.14f - 3.14159265f);
		EXPECT_NEAR(expected, turn, 1e-3f) << facing;
		// He takes the player's own angle, not one adjusted for the 15 degrees between them.
		EXPECT_FLOAT_EQ(player->getMainBody()->GetAngle(), bro->getMainBody()->GetAngle());
	}
}

TEST(OtherBroBattleHandlerTest, HisDeathKillsTheLiveBombsAndStopEmptiesHisSlots)
{
	Battle battle(battleScene(b2Vec2(3.0f, 1.35f), 2), 2);
	BossOtherBomb* live = battle.bombs[0];
	BossOtherBomb* hidden = battle.bombs[1];
	// One bomb is sent flying and the other stays idle, so the death can be seen to touch the
	// first and spare the second.
	live->sendEvent(BossOtherBombEvent::BeBorn);
	play(live->getSkeleton(), 0.7f);
	ASSERT_EQ(BossOtherBombStateId::Fly, live->getStateId());
	EXPECT_EQ(std::vector<BossOtherBomb*>{hidden}, battle.handler->collectIdleBombs());
	int defeated = 0;
	battle.handler->onBossDefeated = [&]() { ++defeated; };

	// A life of 0 does not kill by itself; the next accepted hit does.
	battle.bro->setLife(0.0f);
	battle.bro->setTimeSinceHit(1.0f);
	PlayerAttackDamageInfo last(nullptr, PlayerAttackType::ShovelWeak1, 1);
	last.damage = 1.0f;
	battle.bro->takeDamage(&last);
	EXPECT_EQ(OtherBroStateId::FinalDeath, battle.bro->getStateId());
	EXPECT_EQ(BossOtherBombStateId::Death, live->getStateId());
	EXPECT_EQ(BossOtherBombStateId::None, hidden->getStateId());
	EXPECT_EQ(1, defeated);
	EXPECT_TRUE(battle.player->isFalling()) << "the death blast throws him";

	// The slots hold the handler's callbacks, and one left behind could be called after the
	// handler is gone.
	battle.handler->stop();
	EXPECT_FALSE(battle.bro->onDeath);
	EXPECT_FALSE(battle.bro->onAttackFinished);
	EXPECT_FALSE(battle.bro->onTeleportInFinished);
}

TEST(OtherBroBattleHandlerTest, SaveAndLoadKeepTheFightsPlace)
{
	Battle battle(battleScene(b2Vec2(3.0f, 1.35f)));
	battle.handler->setState(OtherBroBattleHandler::Rest2);
	battle.handler->restTimer = 0.75f;
	battle.handler->darkWaveTime = 30.0f;
	battle.handler->darkWaveTimer = 12.0f;
	const Json::Value saved = savedState(battle.handler.get());
	EXPECT_EQ(11, saved["State"].asInt());
	EXPECT_DOUBLE_EQ(0.75, saved["CurrentRestTime"].asDouble());
	EXPECT_TRUE(saved["CanTeleportOut"].asBool());

	// Not started and given no bombs, so what it reports afterwards comes from the saved values.
	OtherBroBattleHandler fresh(battle.bro, battle.player, {});
	loadState(&fresh, saved);
	EXPECT_EQ(11, fresh.getState());
	EXPECT_FLOAT_EQ(0.75f, fresh.restTimer);
	EXPECT_FLOAT_EQ(30.0f, fresh.darkWaveTime);
	EXPECT_FLOAT_EQ(12.0f, fresh.darkWaveTimer);
	loadState(&fresh, member("State", 99));
	EXPECT_EQ(11, fresh.getState()) << "an unknown state is logged and ignored";
}
