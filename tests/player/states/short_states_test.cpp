/*
 * Takes the player through its brief states on a planet and checks which input each one heeds and
 * which state follows. Each test lets 20 frames pass before it acts, starts the state through a
 * call on the player, then steps past its end. Facing is 1 for left and 2 for right, and a smaller
 * level.around() lies further left. Hooks count the events that have to come exactly once.
 */
#include "../PlayerTestSupport.h"

#include "player/PlayerCommandId.h"
#include "player/states/ActionStateController.h"
#include "player/states/CustomStateController.h"
#include "player/states/PlayerDodgeBackStateController.h"
#include "player/states/ShakeStateController.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

using namespace playertest;

namespace
{
// The amount is above zero, so the hit is not dropped as harmless and it is left to the shake to
// refuse it.
class Trap final : public DamageInfo
{
public:
	Trap() { damage = 1.0f; }
	int getType() const override { return DamageType::TrapDamageInfo; }
};
} // namespace

TEST(PlayerShortStates, ActionMomentFiresOnceAndIgnoresMoves)
{
	PlanetScene planet;
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	int moments = 0;
	level.player->hooks[Player::onActionMoment] = [&moments]() { ++moments; };
	level.frames(20);
	level.player->action();
	ASSERT_NE(dynamic_cast<ActionStateController*>(level.player->getCurrentState()), nullptr);
	level.player->moveRight(1.0f);
	level.player->jump();
	EXPECT_NE(dynamic_cast<ActionStateController*>(level.player->getCurrentState()), nullptr);
	// The move sent during the action was never released, yet the player ends up standing: an
	// ignored move does not turn into a walk afterwards.
	level.frames(60);
	EXPECT_EQ(moments, 1);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
}

TEST(PlayerShortStates, DodgeMovesBackAndKeepsTheFacing)
{
	PlanetScene planet;
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	level.frames(20);
	// Walking right first sets the facing to 2, which gives the dodge a known side to back away
	// from.
	level.frames(10, [&] { level.player->moveRight(1.0f); });
	level.player->stopMoveRight();
	level.frames(20);
	// Read after the walk has been stopped for 20 frames, so what is left of its motion does not
	// blur the comparison.
	const float start = level.around();
	level.player->dodgeBack();
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::DodgingBack);
	// The facing flips for the length of the dodge and is put back at its end, so code that reads
	// it midway sees the direction of travel.
	EXPECT_EQ(level.player->getFacing(), 1) << "driven backwards";
	level.frames(60);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
	EXPECT_EQ(level.player->getFacing(), 2) << "facing as before the dodge";
	EXPECT_LT(level.around(), start - 0.05f) << "moved to the left, behind the player";
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Started, "PLAYER_DODGE_BACK_START"), 1);
}

TEST(PlayerShortStates, KnockedBackwardSlidesLiesAndGetsUpOnAKey)
{
	PlanetScene planet;
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	level.frames(20);
	const float start = level.around();
	level.player->fallBackward(2.0f, 0.0f);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::FallingBackward);
	level.player->moveRight(1.0f);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::FallingBackward) << "keys wait for the lying";
	// The key pressed during the fall is not saved up: the player still ends up lying, and it
	// takes a new key to get up.
	level.frames(90);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::LyingBackward);
	EXPECT_TRUE(level.player->isLying());
	EXPECT_LT(level.around(), start - 0.05f) << "pushed away from where it looked";
	level.frames(120);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::LyingBackward) << "lie time 0: until a key";
	level.player->moveLeft(1.0f);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::GettingUpBackward);
	level.frames(90);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
	// The left key only starts the getting up; it does not turn the player.
	EXPECT_EQ(level.player->getFacing(), 2);
}

TEST(PlayerShortStates, ShakeEndsWalkingOnlyWithAMoveHeldAndIgnoresDamage)
{
	for (bool held : {true, false})
	{
		PlanetScene planet;
		PlayerLevel level(planet, held ? "shake_held.json" : "shake_free.json");
		ASSERT_NE(level.player, nullptr);
		level.frames(20);
		level.player->shake(0.5f);
		Trap trap;
		level.player->takeDamage(&trap);
		EXPECT_NE(dynamic_cast<ShakeStateController*>(level.player->getCurrentState()), nullptr);
		level.player->moveLeft(1.0f);
		// Both passes send the move during the shake, and only the release differs, so the held
		// move alone decides between walking and standing.
		if (!held)
			level.player->stopMoveLeft();
		level.frames(40);
		EXPECT_EQ(level.player->getStateType(), held ? PlayerStateTypeId::Walking : PlayerStateTypeId::Standing);
		// The held move is to the left, but the facing stays 2.
		EXPECT_EQ(level.player->getFacing(), 2) << "the walk goes the way the player faced";
	}
}

TEST(PlayerShortStates, ScriptedStateFreezesTheBody)
{
	PlanetScene planet;
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	level.frames(20);
	auto* custom = new CustomStateController();
	bool entered = false;
	custom->onEnter = [&entered]() { entered = true; };
	// The number returned here becomes the player's state type: 33 reads back as Grabbed.
	custom->onGetStateType = []() { return 33; };
	level.player->setState(custom);
	EXPECT_TRUE(entered);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Grabbed);
	level.player->moveRight(1.0f);
	const float start = level.around();
	level.frames(30);
	EXPECT_NEAR(level.around(), start, 0.01f);
}

TEST(PlayerShortStates, SimpleDeathWithAnOddSideStillDies)
{
	PlanetScene planet;
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	int deaths = 0;
	level.player->hooks[Player::onDeathFinished] = [&deaths]() { ++deaths; };
	level.frames(20);
	// Zero is neither of the two sides, so the death has to run to its end without a valid facing.
	level.movement().facing = 0;
	level.player->dieSimple();
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Dead);
	level.frames(120);
	EXPECT_EQ(deaths, 1);
}
