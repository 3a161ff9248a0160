/*
 * Checks the decisions of the princess's handler apart from her animations. HandlerFight builds a
 * level with the princess and a real player, and decide places both, forces a handler state and
 * runs one update, after which the tests read the handler's state and hers. The level itself is
 * not stepped, so whatever an animation would report, such as the end of a scream, is reported by
 * calling her hook by hand. Those hooks are filled by the handler's start and emptied by its stop
 * or its destructor.
 */
#include "PrincessTestScene.h"

#include "bosses/princess/BossPrincessEvent.h"
#include "bosses/princess/BossPrincessHandler.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <memory>

using namespace objecttest;
using namespace bosstest;

namespace
{
SceneBuilder fightScene()
{
	SceneBuilder scene;
	addPrincess(scene);
	addRealPlayer(scene, b2Vec2(-20.0f, 2.0f));
	return scene;
}

/// The princess walking left at (0, 2) and the player placed by each case; the handler is
/// stepped by hand so only its own decision shows.
struct HandlerFight
{
	// If either object is not found the handler stays null, which is why the tests assert on the
	// handler before anything else.
	HandlerFight() : level(fightScene())
	{
		princess = level.find<BossPrincess>("BossPrincess");
		player = level.find<Player>("Player");
		if (!princess || !player)
			return;
		handler = std::make_unique<BossPrincessHandler>(princess, nullptr, player, nullptr, nullptr, nullptr, nullptr,
		                                                0.0f, 2.0f);
		handler->start();
		princess->setWalkState(1);
	}

	/// The player's main body at the offset from hers, then one decision.
	int decide(int state, float dx, float dy, float dt = 0.0f)
	{
		// The decision before may have left her in an attack or a scream, so she is put back to
		// walking left at (0, 2) first. With the default dt of 0 the handler's clocks stand still
		// and position alone decides.
		princess->setWalkState(1);
		princess->getMainBody()->SetTransform(b2Vec2(0.0f, 2.0f), 0.0f);
		player->getMainBody()->SetTransform(b2Vec2(dx, 2.0f + dy), 0.0f);
		handler->setState(state);
		handler->update(dt);
		return handler->getState();
	}

	// Members are destroyed in reverse order, so the handler goes first, while the princess whose
	// hooks it empties still lives in the level. Moving the level below the handler would break
	// that.
	Level level;
	BossPrincess* princess = nullptr;
	Player* player = nullptr;
	std::unique_ptr<BossPrincessHandler> handler;
};
} // namespace

TEST(BossPrincessHandlerTest, ChaseMeleeAndPursueDecideByDistanceSideAndHeight)
{
	HandlerFight fight;
	ASSERT_NE(fight.handler, nullptr);
	// {handler state, player dx, dy, handler state after, princess state after}
	const struct
	{
		int state;
		float dx;
		float dy;
		int after;
		int princessAfter;
	} cases[] = {
		{BossPrincessHandler::Chase, -9.0f, 0.0f, BossPrincessHandler::Melee, 4},
		{BossPrincessHandler::Chase, -9.01f, 0.0f, BossPrincessHandler::Chase, 4},
		{BossPrincessHandler::Chase, -3.5f, 0.0f, BossPrincessHandler::Tails, 4},
		{BossPrincessHandler::Chase, 5.0f, 0.0f, BossPrincessHandler::Tails, 4},
		{BossPrincessHandler::Chase, 5.01f, 0.0f, BossPrincessHandler::Chase, 4},
		{BossPrincessHandler::Melee, -2.0f, 3.0f, BossPrincessHandler::Melee, 9},
		{BossPrincessHandler::Melee, -2.0f, 2.9f, BossPrincessHandler::Melee, 6},
		{BossPrincessHandler::Melee, 2.0f, 0.0f, BossPrincessHandler::Tails, 4},
		{BossPrincessHandler::Melee, -9.5f, 0.0f, BossPrincessHandler::Chase, 4},
		{BossPrincessHandler::Pursue, 8.0f, 0.0f, BossPrincessHandler::Tails, 5},
		{BossPrincessHandler::Pursue, 8.01f, 0.0f, BossPrincessHandler::Pursue, 5},
		{BossPrincessHandler::Tails, -1.0f, 0.0f, BossPrincessHandler::Tails, 8},
	};
	// She faces left, so a negative dx is in front of her. In a chase, -9.0 still counts as melee
	// range and -9.01 does not; behind her the limit is 5.0, and there the tails answer. In melee
	// a player 3.0 above her draws state 9, one 2.9 above her state 6. A pursuit uses a wider
	// limit behind her, 8.0.
	for (const auto& c : cases)
	{
		EXPECT_EQ(fight.decide(c.state, c.dx, c.dy), c.after) << c.state << " at " << c.dx << ", " << c.dy;
		EXPECT_EQ(fight.princess->getStateId(), c.princessAfter) << c.state << " at " << c.dx << ", " << c.dy;
	}

	// The tails end in a chase with the scream clock restarted.
	fight.handler->screamTime = 3.0f;
	fight.decide(BossPrincessHandler::Chase, -3.0f, 0.0f);
	ASSERT_TRUE(fight.princess->onAttackTailsFinished);
	fight.princess->onAttackTailsFinished();
	EXPECT_EQ(fight.handler->getState(), BossPrincessHandler::Chase);
	EXPECT_FLOAT_EQ(fight.handler->screamTime, 0.0f);

	// A far player: a pursuit right after a scream, a scream once the pause is over.
	fight.handler->screamTime = 4.0f;
	EXPECT_EQ(fight.decide(BossPrincessHandler::Chase, 30.0f, 0.0f), BossPrincessHandler::Pursue);
	fight.handler->screamTime = 6.0f;
	EXPECT_EQ(fight.decide(BossPrincessHandler::Chase, 30.0f, 0.0f), BossPrincessHandler::FarScream);
	fight.princess->onScreamSimpleFinished();
	EXPECT_EQ(fight.handler->getState(), BossPrincessHandler::Pursue);

	// Held (a continued fight before the controls come back), she neither decides nor counts
	// time, however close the player stands; let go, she takes up the fight.
	fight.handler->setHeld(true);
	fight.handler->screamTime = 6.0f;
	EXPECT_EQ(fight.decide(BossPrincessHandler::Chase, -3.0f, 0.0f, 0.5f), BossPrincessHandler::Chase);
	EXPECT_FLOAT_EQ(fight.handler->screamTime, 6.0f);
	fight.handler->setHeld(false);
	EXPECT_EQ(fight.decide(BossPrincessHandler::Chase, -3.0f, 0.0f, 0.5f), BossPrincessHandler::Tails);
	// The clock went from 6.0 to 6.5 by the 0.5 s step, so going over to the tails does not reset
	// it; their end does.
	EXPECT_FLOAT_EQ(fight.handler->screamTime, 6.5f);
}

TEST(BossPrincessHandlerTest, SummonsOnlyInPhaseTwoWhenAllowedAndNearTheSummonPoint)
{
	HandlerFight fight;
	ASSERT_NE(fight.handler, nullptr);
	int summons = 0;
	fight.handler->onSummon = [&summons] { ++summons; };
	bool allowed = true;
	fight.handler->canSummon = [&allowed] { return allowed; };

	// The player stands 20 away, outside melee range, so that nothing nearer takes the place of a
	// summon. Each refusal below changes one condition and leaves the others as they are.
	EXPECT_NE(fight.decide(BossPrincessHandler::Chase, -20.0f, 0.0f), BossPrincessHandler::Summon) << "phase 0";
	fight.handler->setPhase(3);
	EXPECT_NE(fight.decide(BossPrincessHandler::Chase, -20.0f, 0.0f), BossPrincessHandler::Summon) << "phase 3";
	fight.handler->setPhase(2);
	allowed = false;
	EXPECT_NE(fight.decide(BossPrincessHandler::Chase, -20.0f, 0.0f), BossPrincessHandler::Summon) << "refused";
	allowed = true;
	fight.handler->canSummon = nullptr;
	EXPECT_NE(fight.decide(BossPrincessHandler::Chase, -20.0f, 0.0f), BossPrincessHandler::Summon) << "no rule";
	fight.handler->canSummon = [&allowed] { return allowed; };
	// All calls so far had a dt of 0 and two of them were refused in phase 2, so a refusal does
	// not make her wait out the interval again.
	EXPECT_EQ(fight.decide(BossPrincessHandler::Chase, -20.0f, 0.0f), BossPrincessHandler::Summon)
		<< "the first check comes on the first step";
	EXPECT_EQ(fight.princess->getStateId(), 5) << "she runs in phase 2";
	// The summon takes two updates: the first chose the state and had her run, the second makes
	// her scream.
	fight.handler->update(0.0f);
	EXPECT_EQ(fight.princess->getStateId(), 19);
	ASSERT_TRUE(fight.princess->onSummonScream);
	// The helpers are called at the scream, not when the state is chosen, and once for one scream.
	fight.princess->onSummonScream();
	EXPECT_EQ(summons, 1);
	fight.princess->onScreamSummonFinished();
	EXPECT_EQ(fight.handler->getState(), BossPrincessHandler::Chase);
	// The end of the scream sets the timer back to zero, so the 1 s step that follows falls short
	// of the interval.
	EXPECT_FLOAT_EQ(fight.handler->summonTimer, 0.0f);
	EXPECT_NE(fight.decide(BossPrincessHandler::Chase, -20.0f, 0.0f, 1.0f), BossPrincessHandler::Summon)
		<< "the interval is 5 s";
}

TEST(BossPrincessHandlerTest, ThresholdsAdvanceThePhaseStunsAreWaitedOutAndHooksGoWithTheHandler)
{
	HandlerFight fight;
	ASSERT_NE(fight.handler, nullptr);
	int phaseChanges = 0;
	fight.handler->onPhaseChanged = [&phaseChanges] { ++phaseChanges; };
	fight.handler->setState(BossPrincessHandler::Chase);
	// Four thresholds from phase 0 would give 4, but the phase stops at 3. The callback still runs
	// for the fourth one.
	for (int i = 0; i < 4; ++i)
		fight.princess->fireLifeThreshold();
	EXPECT_EQ(fight.handler->getPhase(), 3);
	EXPECT_EQ(phaseChanges, 4);
	EXPECT_EQ(fight.handler->getState(), BossPrincessHandler::Idle);

	fight.princess->setWalkState(1);
	fight.princess->onDarkWaveHit();
	EXPECT_EQ(fight.handler->getState(), BossPrincessHandler::DarkWaveStun);
	fight.princess->setStanDarkWaveState();
	// The player is put 30 away, beyond melee range, so that the handler is found in a plain chase
	// once the stun is over.
	fight.player->getMainBody()->SetTransform(b2Vec2(-30.0f, 2.0f), 0.0f);
	// 3.9 s leaves her lying; 0.2 s more makes 4.1 s and passes the limit of 4 s.
	fight.handler->update(3.9f);
	EXPECT_EQ(fight.princess->getStateId(), 15);
	fight.handler->update(0.2f);
	EXPECT_EQ(fight.princess->getStateId(), 12) << "she gets up after 4 s";
	EXPECT_EQ(fight.handler->getState(), BossPrincessHandler::Chase);

	const Json::Value saved = savedState(fight.handler.get());
	EXPECT_EQ(saved["State"].asInt(), BossPrincessHandler::Chase);
	EXPECT_EQ(saved["Phase"].asInt(), 3);
	Json::Value loaded;
	loaded["State"] = BossPrincessHandler::DarkWaveStun;
	loaded["Phase"] = 1;
	loaded["ScreamTime"] = 2.5;
	loadState(fight.handler.get(), loaded);
	EXPECT_EQ(fight.handler->getState(), BossPrincessHandler::DarkWaveStun);
	EXPECT_EQ(fight.handler->getPhase(), 1);
	EXPECT_FLOAT_EQ(fight.handler->screamTime, 2.5f);

	fight.handler->stop();
	EXPECT_FALSE(fight.princess->onLifeThreshold);
	EXPECT_FALSE(fight.princess->onDarkWaveHit);
	EXPECT_FALSE(fight.princess->onLightStun);
	EXPECT_FALSE(fight.princess->onAttackTailsFinished);
	// The hooks are filled once more, since after stop the destructor would find nothing to empty
	// and the last check would prove nothing.
	fight.handler->start();
	fight.handler.reset();
	EXPECT_FALSE(fight.princess->onLifeThreshold) << "emptied by the destructor too";
}
