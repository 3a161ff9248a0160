/*
 * Checks what a further hit does to a player who is already dying: some deaths give way to a blast
 * or a crush, others play on. One test runs a table of first death, damage type and resulting
 * death; the other follows a single lying death into a blast and counts what is reported. Both
 * drive a bare Player without a level, so time passes only through fixedUpdate. The statistics
 * object is shared by the whole process, so a callback set on it has to be taken off again.
 */
#include "player/Player.h"
#include "player/states/deaths/PlayerDeathStateController.h"
#include "player/states/StandingStateController.h"
#include "content/statistics/GameStatistics.h"
#include "support/PlayReportProbe.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

#include <gtest/gtest.h>

namespace
{
class SecondDeathTypedDamage final : public DamageInfo
{
public:
	SecondDeathTypedDamage(int type, float amount) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};

// A player who is not dying yields BossPrincessGrab. No expectation in these tests names that
// kind, so it fails the comparison.
PlayerDeathKind kindOf(Player& player)
{
	auto* death = dynamic_cast<PlayerDeathStateController*>(player.getCurrentState());
	return death ? death->getKind() : PlayerDeathKind::BossPrincessGrab;
}

void runSecondDeath(Player& player, float seconds)
{
	for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
		player.fixedUpdate(1.0f / 60.0f);
}
} // namespace

TEST(SecondDeathTest, BlastsAndCrushesTakeOverOnlyTheDeathsThatAllowIt)
{
	struct Case
	{
		PlayerDeathKind first;
		int type;
		PlayerDeathKind after;
	};
	const Case cases[] = {
		{PlayerDeathKind::LyingBackward, DamageType::CatcherBoomDamageInfo, PlayerDeathKind::Boom},
		{PlayerDeathKind::LyingForward, DamageType::PlayerExplosionDamageInfo, PlayerDeathKind::LyingForward},
		{PlayerDeathKind::Simple, DamageType::PlayerExplosionDamageInfo, PlayerDeathKind::Boom},
		{PlayerDeathKind::Simple, DamageType::CageFallDamageInfo, PlayerDeathKind::Squashed},
		{PlayerDeathKind::Spikes, DamageType::ExplosionPlaceDamageInfo, PlayerDeathKind::Boom},
		{PlayerDeathKind::DogDash, DamageType::TrapDamageInfo, PlayerDeathKind::Squashed},
		{PlayerDeathKind::Simple, DamageType::SpiderDamageInfo, PlayerDeathKind::Simple},
		{PlayerDeathKind::Boom, DamageType::CatcherBoomDamageInfo, PlayerDeathKind::Boom},
		{PlayerDeathKind::Squashed, DamageType::CatcherBoomDamageInfo, PlayerDeathKind::Squashed},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(static_cast<int>(c.first));
		Player player;
		// Installs the death without a hit, so the table can start from any kind whatever damage
		// would cause it.
		player.installDeathOf(c.first);
		PlayerStateController* before = player.getCurrentState();
		// A zero amount must leave the very same state object in place, even for a type that takes
		// over when it does harm.
		SecondDeathTypedDamage harmless(c.type, 0.0f);
		player.takeDamage(&harmless);
		EXPECT_EQ(player.getCurrentState(), before);
		SecondDeathTypedDamage hit(c.type, 1.0f);
		player.takeDamage(&hit);
		EXPECT_EQ(kindOf(player), c.after);
		// Catches a death that restarts as its own kind: Boom hit by a blast must keep its object,
		// while Simple turning into Boom must have a new one.
		EXPECT_EQ(player.getCurrentState() != before, c.after != c.first);
	}
}

TEST(SecondDeathTest, ABlastOnALyingPlayerReportsOnceAfterFourSecondsAndCountsOneDeath)
{
	PlayReportProbe report;
	Player player;
	int finished = 0;
	int counted = 0;
	player.hooks[Player::onDeathFinished] = [&finished]() { ++finished; };
	GameStatistics::getInstance()->deathAddedCallback = [&counted]() { ++counted; };
	player.fallBackward(0.0f, 0.0f);
	SecondDeathTypedDamage spider(DamageType::SpiderDamageInfo, 1.0f);
	player.takeDamage(&spider);
	ASSERT_EQ(kindOf(player), PlayerDeathKind::LyingBackward);
	SecondDeathTypedDamage blast(DamageType::CatcherBoomDamageInfo, 1.0f);
	player.takeDamage(&blast);
	ASSERT_EQ(kindOf(player), PlayerDeathKind::Boom);
	EXPECT_EQ(counted, 1);
	// Both hits reached the player (neither came from an object: filed under their classes); the
	// blast only changed how the one death plays.
	EXPECT_EQ(report.hurtBy(), (std::vector<std::string>{"CatcherBoomDamageInfo", "SpiderDamageInfo"}));
	// The report keeps the kind the player first died of, although Boom is the one now playing.
	EXPECT_EQ(report.deaths(), std::vector<std::string>{"LyingBackward"});
	// The two runs bracket the four seconds: 3.8 is short of it and 4.2 is past it, which leaves
	// room for rounding in the summed steps.
	runSecondDeath(player, 3.8f);
	EXPECT_EQ(finished, 0);
	runSecondDeath(player, 0.4f);
	EXPECT_EQ(finished, 1);
	EXPECT_TRUE(player.isDead());
	// The callback refers to a local counter, so leaving it set would give later deaths a dangling
	// reference.
	GameStatistics::getInstance()->deathAddedCallback = nullptr;
}
