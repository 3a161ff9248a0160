/*
 * Checks the contract between Player and its states on a bare Player: when a replaced state is
 * freed, which death a damage type brings, which hits are dropped, how often the end of a death is
 * told, and what a saved record restores. Control goes from the player into the current state
 * through update and commands, and the state may call setState on that same player in return. For
 * this reason a replaced state is freed late, within the next fixedUpdate, and not inside
 * setState. The tracing states write their ids to a list owned by the test as they are destroyed,
 * which makes that order visible.
 */
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSkinMode.h"
#include "player/PlayerStateController.h"
#include "player/states/CustomStateController.h"
#include "player/states/deaths/PlayerDeathStateController.h"
#include "player/states/StandingRealStateController.h"
#include "player/states/StandingStateController.h"
#include "app/state/ObjectState.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "support/PlayReportProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
/// A state that notes its life and may replace itself from inside its own calls.
class TracingState final : public PlayerStateController
{
public:
	// Keeps a reference to the list and writes to it on destruction, so the list must outlive the
	// states. The test declares it before the Player, and locals are destroyed in reverse order.
	TracingState(int id, std::vector<int>& deleted) : _id(id), _deleted(deleted) {}
	~TracingState() override { _deleted.push_back(_id); }

	void update(float) override
	{
		if (replaceInUpdate)
		{
			// The new id tells which path made the state: an update adds 10, a command adds 100.
			// State 3 is thus followed by 13, and 13 by 113.
			getPlayer()->setState(new TracingState(_id + 10, _deleted));
			// Still alive and readable after its own replacement.
			touched = _id;
		}
	}
	void handleCommand(PlayerStateCommand*) override
	{
		getPlayer()->setState(new TracingState(_id + 100, _deleted));
		touched = _id;
	}

	bool replaceInUpdate = false;
	// Set only after the switch, so the test can see from outside that a replaced object went on
	// running with its own id.
	int touched = 0;

private:
	int _id;
	std::vector<int>& _deleted;
};

/// A hit of any type.
class StateProtocolTypedDamage final : public DamageInfo
{
public:
	StateProtocolTypedDamage(int type, float amount) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};
} // namespace

TEST(PlayerStateProtocol, TwoSwitchesInOneStepFreeBothOldStatesAfterTheStep)
{
	std::vector<int> deleted;
	Player player;
	player.setState(new TracingState(1, deleted));
	player.setState(new TracingState(2, deleted));
	player.setState(new TracingState(3, deleted));
	EXPECT_TRUE(deleted.empty()) << "replaced states live until the next fixed update";

	// States 1 and 2 are waiting to be freed and 3 is current. Its replaceInUpdate is still false,
	// so this step only frees.
	player.fixedUpdate(1.0f / 60.0f);
	EXPECT_EQ(deleted, (std::vector<int>{1, 2})) << "freed in the order replaced";
	auto* current = dynamic_cast<TracingState*>(player.getCurrentState());
	ASSERT_NE(current, nullptr);

	// A state replacing itself inside its own update and its own command stays valid until it returns.
	current->replaceInUpdate = true;
	// State 3 installs 13 from its update and is gone when this same call returns, so the freeing
	// comes after the state's update within a step.
	player.fixedUpdate(1.0f / 60.0f);
	EXPECT_EQ(deleted, (std::vector<int>{1, 2, 3}));
	auto* next = dynamic_cast<TracingState*>(player.getCurrentState());
	ASSERT_NE(next, nullptr);
	// State 13 answers the command by installing 113. It is not freed before the next step, so
	// reading it through the old pointer is still valid below.
	player.sendCommand(PlayerCommandId::Jump, nullptr);
	EXPECT_EQ(next->touched, 13);
	player.fixedUpdate(1.0f / 60.0f);
	EXPECT_EQ(deleted.back(), 13);

	// No state at all is allowed: the type falls back to Other, and commands and steps pass
	// without effect. State 113 waits for the step like any other replaced state.
	player.setState(nullptr);
	EXPECT_EQ(player.getStateType(), PlayerStateTypeId::Other);
	player.sendCommand(PlayerCommandId::Jump, nullptr);
	player.fixedUpdate(1.0f / 60.0f);
	EXPECT_EQ(player.getCurrentState(), nullptr);
}

TEST(PlayerStateProtocol, DamageTypePicksTheDeath)
{
	struct Case
	{
		int type;
		PlayerDeathKind kind;
	};
	const Case cases[] = {
		{DamageType::CatcherBoomDamageInfo, PlayerDeathKind::Boom},
		{DamageType::GasTubeExplosionDamage, PlayerDeathKind::Boom},
		{DamageType::LightningDamageInfo, PlayerDeathKind::Boom},
		{DamageType::TrapDamageInfo, PlayerDeathKind::Squashed},
		{DamageType::BrickTrapDamageInfo, PlayerDeathKind::Squashed},
		{DamageType::DogDashDamageInfo, PlayerDeathKind::DogDash},
		{DamageType::BossPrincessGroundHitDamageInfo, PlayerDeathKind::Thrown},
		{DamageType::HeadlessDamageInfo, PlayerDeathKind::Simple},
		{DamageType::PitSpikesDamageInfo, PlayerDeathKind::Spikes},
		{DamageType::DeadlyCeilingDamageInfo, PlayerDeathKind::DeadlyCeiling},
		{DamageType::FallingDamageInfo, PlayerDeathKind::LandingHard},
		{DamageType::BossPrincessGrabDamageInfo, PlayerDeathKind::BossPrincessGrab},
		// A moon bite with no moon behind it: the ordinary death, not a null eater.
		{DamageType::BossMoonEatDamageInfo, PlayerDeathKind::Simple},
		{DamageType::SpiderDamageInfo, PlayerDeathKind::Simple},
	};
	for (const Case& c : cases)
	{
		// Each row needs a living player, because a hit on one already dying follows other rules.
		Player player;
		int deadly = 0;
		player.hooks[Player::onDeadlyDamage] = [&deadly]() { ++deadly; };
		player.setState(new StandingStateController());
		StateProtocolTypedDamage hit(c.type, 1.0f);
		player.takeDamage(&hit);
		auto* death = dynamic_cast<PlayerDeathStateController*>(player.getCurrentState());
		// A failed ASSERT leaves the whole test, so the cast result is not used when null, and the
		// remaining rows are not run.
		ASSERT_NE(death, nullptr) << "type " << c.type;
		EXPECT_EQ(death->getKind(), c.kind) << "type " << c.type;
		EXPECT_EQ(player.getStateType(), PlayerStateTypeId::Dead);
		EXPECT_EQ(deadly, 1);
	}
}

TEST(PlayerStateProtocol, HarmlessOrIgnoredDamageChangesNothing)
{
	PlayReportProbe report;
	Player player;
	int deadly = 0;
	player.hooks[Player::onDeadlyDamage] = [&deadly]() { ++deadly; };
	player.setState(new StandingStateController());
	PlayerStateController* standing = player.getCurrentState();

	// Two separate reasons to drop a hit are tried in turn: first an amount of zero, then a
	// harmful amount on an invulnerable player.
	StateProtocolTypedDamage none(DamageType::TrapDamageInfo, 0.0f);
	player.takeDamage(&none);
	player.invulnerable = true;
	StateProtocolTypedDamage ignored(DamageType::TrapDamageInfo, 5.0f);
	player.takeDamage(&ignored);
	EXPECT_EQ(player.getCurrentState(), standing);
	EXPECT_EQ(deadly, 0);

	// A scripted state that drops every command is immune.
	player.invulnerable = false;
	// With invulnerable off again, only the state itself can keep the hit away.
	player.setState(new CustomStateController());
	StateProtocolTypedDamage real(DamageType::TrapDamageInfo, 1.0f);
	player.takeDamage(&real);
	// A custom state without an onGetStateType callback reports Other; a death would have reported
	// Dead.
	EXPECT_EQ(player.getStateType(), PlayerStateTypeId::Other);
	EXPECT_TRUE(report.hurtBy().empty()) << "no hit that changed nothing is reported";
	EXPECT_TRUE(report.deaths().empty());
}

TEST(PlayerStateProtocol, TheLevelHearsOfADeathOncePerLife)
{
	Player player;
	int finished = 0;
	player.hooks[Player::onDeathFinished] = [&finished]() { ++finished; };
	player.setState(new StandingStateController());
	StateProtocolTypedDamage hit(DamageType::TrapDamageInfo, 1.0f);
	player.takeDamage(&hit);
	// 200 steps of a sixtieth make about 3.3 seconds, long enough for this death to report its
	// end.
	for (int i = 0; i < 200; ++i)
		player.fixedUpdate(1.0f / 60.0f);
	EXPECT_EQ(finished, 1);
	// A second death picked over the first (nothing stops one) does not tell the level again.
	player.dieBoom();
	for (int i = 0; i < 200; ++i)
		player.fixedUpdate(1.0f / 60.0f);
	EXPECT_EQ(finished, 1);
}

TEST(PlayerStateProtocol, LyingAndFallingPlayersDieTheLyingDeath)
{
	Player player;
	player.fallBackward(0.0f, 0.0f);
	// Makes sure the hit lands during the fall, before the player lies.
	EXPECT_TRUE(player.isFalling());
	StateProtocolTypedDamage hit(DamageType::SpiderDamageInfo, 1.0f);
	player.takeDamage(&hit);
	auto* death = dynamic_cast<PlayerDeathStateController*>(player.getCurrentState());
	ASSERT_NE(death, nullptr);
	// The same spider damage gives a standing player the Simple death, so here the fall decides
	// the kind and not the damage type.
	EXPECT_EQ(death->getKind(), PlayerDeathKind::LyingBackward);
}

TEST(PlayerStateProtocol, SavedStateRoundTripsAndRestoresTheStandOfTheSkin)
{
	Player saved;
	saved.hasLight = false;
	saved.canHideInShadowPlace = true;
	// save() hands over a new object that the caller has to delete.
	std::unique_ptr<ObjectState> state(saved.save());
	ASSERT_NE(state, nullptr);
	const Json::Value value = state->getState();
	// These keys are matched letter by letter, including the small "in" of the last one, which
	// differs from the member's spelling.
	for (const char* key : {"Animation", "HasLight", "Enabled", "_canHideinShadowPlace"})
		EXPECT_TRUE(value.isMember(key)) << key;

	// Both skins load the same record, so the kind of stand follows from the skin of the player
	// who loads it.
	for (int skin : {PlayerSkinMode::Dream, PlayerSkinMode::Real})
	{
		Player restored;
		restored.setSkinMode(skin);
		// Starts from a scripted state, so a stand found afterwards can only have come from load.
		restored.setState(new CustomStateController());
		ASSERT_TRUE(restored.load(state.get()));
		EXPECT_FALSE(restored.hasLight);
		EXPECT_TRUE(restored.canHideInShadowPlace);
		EXPECT_TRUE(restored.enabled);
		if (skin == PlayerSkinMode::Real)
		{
			EXPECT_NE(dynamic_cast<StandingRealStateController*>(restored.getCurrentState()), nullptr);
		}
		else
		{
			EXPECT_NE(dynamic_cast<StandingStateController*>(restored.getCurrentState()), nullptr);
		}
	}

	// A record of the wrong shape leaves the player as it was.
	Player kept;
	kept.setState(new CustomStateController());
	PlayerStateController* before = kept.getCurrentState();
	// The record holds a string in place of an object. load still returns true, so its result
	// alone does not show that anything was restored.
	ObjectState broken(Json::Value("not a record"), &kept.getStateKey());
	EXPECT_TRUE(kept.load(&broken));
	EXPECT_EQ(kept.getCurrentState(), before);
}
