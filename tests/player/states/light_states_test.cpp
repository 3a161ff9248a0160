/*
 * Exercises raising, giving and taking light on a bare Player, with no level or scene around it.
 * State changes happen inside the calls on the player, so most results are read at once from the
 * current state, the hasLight flag or the saved JSON.
 */
#include "player/Player.h"
#include "player/states/deaths/PlayerDeathStateController.h"
#include "player/states/light/LightAuraStateController.h"
#include "player/states/light/LightGivenStateController.h"
#include "player/states/light/LightTakenStateController.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "app/state/ObjectState.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class LightStatesTypedDamage final : public DamageInfo
{
public:
	LightStatesTypedDamage(int type, float amount) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};
} // namespace

TEST(LightStatesTest, RaisedLightFlashesOnceAndThePlayerStandsAgain)
{
	Player player;
	int flashes = 0;
	player.hooks[Player::onLightFlash] = [&flashes]() { ++flashes; };
	player.stand();
	player.raiseLight();
	EXPECT_EQ(player.getStateType(), PlayerStateTypeId::LightAura);
	// No skeleton is set up, so there is no gesture animation to wait for: five steps, about 0.08
	// seconds, cover both the flash and the return to standing.
	for (int i = 0; i < 5; ++i)
		player.fixedUpdate(1.0f / 60.0f);
	EXPECT_EQ(flashes, 1);
	EXPECT_EQ(player.getStateType(), PlayerStateTypeId::Standing);
}

TEST(LightStatesTest, GivenAndTakenLightFollowIntoTheSavedState)
{
	Player player;
	// Cleared first, so that the flag can be true below only because the state was entered.
	player.hasLight = false;
	player.setState(new LightGivenStateController());
	EXPECT_TRUE(player.hasLight);
	// The test takes ownership of what save returns; the later reset frees the first snapshot.
	std::unique_ptr<ObjectState> saved(player.save());
	ASSERT_NE(saved, nullptr);
	EXPECT_TRUE(saved->getState()["HasLight"].asBool());
	player.setState(new LightTakenStateController());
	EXPECT_FALSE(player.hasLight);
	saved.reset(player.save());
	EXPECT_FALSE(saved->getState()["HasLight"].asBool());
}

TEST(LightStatesTest, OnlyDeadlyDamageCutsTheLightShort)
{
	Player player;
	player.raiseLight();
	// Same damage type as the deadly blow below, so the amount alone decides: 0 leaves the gesture
	// running, 1 kills.
	LightStatesTypedDamage none(DamageType::TrapDamageInfo, 0.0f);
	player.takeDamage(&none);
	EXPECT_EQ(player.getStateType(), PlayerStateTypeId::LightAura);
	LightStatesTypedDamage hit(DamageType::TrapDamageInfo, 1.0f);
	player.takeDamage(&hit);
	EXPECT_TRUE(player.isDead());
}

TEST(LightStatesTest, AStatueGivesLightOnlyToAPlayerWithoutAndTakesItOnlyFromOneWith)
{
	// The statue's two callbacks, as a level wires them, passing the light back and forth.
	Player player;
	player.stand();
	PlayerStateController* standing = player.getCurrentState();
	// A new player already has light, so this call must be refused and leave the very same state
	// object in place.
	player.receiveLight();
	EXPECT_EQ(player.getCurrentState(), standing) << "a player with light gets none more";
	player.loseLight();
	EXPECT_FALSE(player.hasLight);
	PlayerStateController* taken = player.getCurrentState();
	player.loseLight();
	EXPECT_EQ(player.getCurrentState(), taken) << "nothing to take twice";
	// The same call now succeeds, because the light was lost in between.
	player.receiveLight();
	EXPECT_TRUE(player.hasLight);
	EXPECT_NE(player.getCurrentState(), taken);
}
