/*
 * Checks how a player dies: the state and animation a death gives, when it reports through
 * onDeathFinished, and what the statistics count. Some tests step a bare Player with run(), with
 * no level around it; others put it in a PlanetScene, where its body and skeleton can be watched.
 * CaptorDouble plays the boss for deaths that hold the player until a command or a bite ends them.
 * A death reports at most once per life, and loading a saved state begins a new life.
 */
#include "../PlayerTestSupport.h"

#include "level/acts/ActsHandler.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/TrackEntry.h"
#include "player/PlayerCaptor.h"
#include "player/PlayerCommandId.h"
#include "player/states/StandingStateController.h"
#include "player/states/deaths/PlayerBossPrincessGrabStateController.h"
#include "player/states/deaths/PlayerDeathStateController.h"
#include "content/statistics/GameStatistics.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "content/format/PhysicsWorld.h"
#include "world/objects/DefaultWorldObject.h"
#include "app/state/ObjectState.h"

using namespace playertest;

namespace
{
// Step used by run(): 60 steps make a second.
constexpr float kDt = 1.0f / 60.0f;

// Reports whatever type id it is given, so a test can pick the kind of hit without building that
// kind's own damage class.
class TypedDamage final : public DamageInfo
{
public:
	TypedDamage(int type, float amount) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};

/// A boss that holds the player: a hand to follow, a bite to close, a body to be thrown from.
class CaptorDouble final : public DefaultWorldObject, public PlayerCaptor
{
public:
	b2Body* getMainBody() override { return body; }
	void onPlayerEaten(Player*) override { ++eaten; }
	void onPlayerGrabbed(Player*) override { ++grabbed; }
	// Writes the hand even when it answers false, so the result decides whether out may be used.
	bool getGrabPoint(b2Transform& out) const override
	{
		out = hand;
		return hasHand;
	}
	// Kept for the test to call in place of the bite closing; empty until a callback is set.
	void setBiteCallback(std::function<void()> callback) override { bite = std::move(callback); }

	// Not owned. Null unless a test sets it, so getMainBody() may return null.
	b2Body* body = nullptr;
	b2Transform hand{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
	bool hasHand = true;
	std::function<void()> bite;
	int eaten = 0;
	int grabbed = 0;
};

/// The player's own steps and its acts, as the entity manager would run them.
void run(Player& player, float seconds)
{
	// The small margin absorbs the rounding of the summed t, which could otherwise add a step: 0.5
	// s is meant to be 30 steps, not 31.
	for (float t = 0.0f; t < seconds - 1e-4f; t += kDt)
	{
		player.fixedUpdate(kDt);
		// Asked for on each step, after the player's own update; null is allowed and means there
		// are no acts to run.
		if (ActsHandler* acts = player.getActsHandler())
			acts->fixedUpdate(kDt);
	}
}

std::string animationOf(Player* player)
{
	skeleton::TrackEntry* track = player->getSkeleton() ? player->getSkeleton()->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}
} // namespace

TEST(DeathStatesTest, EveryDeathReportsOnceWhenItHasPlayedOut)
{
	struct Case
	{
		PlayerDeathKind kind;
		/// What the boss or script does to end the death; none for the deaths that end by themselves.
		int command;
		/// Seconds after which it reports (checked to a tenth); 0 when only the count matters.
		float reportsAfter;
		int reports;
	};
	const Case cases[] = {
		{PlayerDeathKind::Simple, -1, 0.0f, 1},
		{PlayerDeathKind::LyingBackward, -1, 0.0f, 1},
		{PlayerDeathKind::Spikes, -1, 0.0f, 1},
		{PlayerDeathKind::Boom, -1, 4.0f, 1},
		{PlayerDeathKind::Squashed, -1, 2.1f, 1},
		{PlayerDeathKind::DeadlyCeiling, -1, 0.0f, 1},
		{PlayerDeathKind::DogDash, -1, 0.0f, 1},
		{PlayerDeathKind::Thrown, -1, 0.0f, 1},
		{PlayerDeathKind::LandingHard, -1, 3.5f, 1},
		{PlayerDeathKind::DarkWaveAshes, -1, 3.2f, 1},
		{PlayerDeathKind::EatenByMoon, PlayerCommandId::Crush, 2.0f, 1},
		{PlayerDeathKind::CorpseWall, PlayerCommandId::Crush, 2.5f, 1},
		{PlayerDeathKind::BossPrincessGrab, PlayerCommandId::PrincessRelease, 4.0f, 1},
		{PlayerDeathKind::LarvaBite, -2, 2.5f, 1},
		// The touch of the princess is carried on by the princess hook, never by the death one.
		{PlayerDeathKind::TouchingPrincess, -1, 0.0f, 0},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(static_cast<int>(c.kind));
		// Declared before the player so that it is destroyed after it, since the death is given
		// its address.
		CaptorDouble boss;
		Player player;
		int finished = 0;
		player.hooks[Player::onDeathFinished] = [&finished]() { ++finished; };
		player.installDeathOf(c.kind, false, &boss);
		EXPECT_EQ(player.getStateType(), PlayerStateTypeId::Dead);
		EXPECT_EQ(player.getCurrentState()->getAttackDamageInfo(nullptr), nullptr);
		// -1 leaves the death to itself, 0 and above is a command to send, and -2 closes the bite
		// through the callback the boss was given.
		if (c.command != -1)
		{
			run(player, 6.0f);
			EXPECT_EQ(finished, 0) << "a held player waits for its captor";
			if (c.command >= 0)
				player.sendCommand(c.command, nullptr);
			else if (boss.bite)
				boss.bite();
			else
				ADD_FAILURE() << "the larva was given no bite callback";
		}
		if (c.reportsAfter > 0.0f)
		{
			// Stops a tenth short: Boom, at 4.0 s, has run 3.9 s here. For held deaths the clock
			// starts at the release, not at the 6 s of waiting before it.
			run(player, c.reportsAfter - 0.1f);
			EXPECT_EQ(finished, 0);
		}
		// Long enough to pass the report and to show that no second one follows.
		run(player, 8.0f);
		EXPECT_EQ(finished, c.reports);
		EXPECT_TRUE(player.isDead()) << "a death stays until the level acts";
	}
}

TEST(DeathStatesTest, TheStatisticsCountTheKindOfTheKillingHitOnly)
{
	struct Case
	{
		int type;
		StatisticsCounter counter;
	};
	const Case cases[] = {
		{DamageType::PitSpikesDamageInfo, SpikesDeaths},
		{DamageType::CatcherBoomDamageInfo, ExplosionDeaths},
		{DamageType::TrapDamageInfo, TrapDeaths},
		{DamageType::DogDashDamageInfo, MonsterDeaths},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.type);
		// The statistics are one shared instance, dropped before each case so that the previous
		// case's deaths stay out of the counts.
		GameStatistics::destroyInstance();
		Player player;
		player.setState(new StandingStateController());
		TypedDamage hit(c.type, 1.0f);
		player.takeDamage(&hit);
		GameStatistics* statistics = GameStatistics::getInstance();
		EXPECT_EQ(statistics->getCount(c.counter), 1);
		EXPECT_EQ(statistics->getCount(TotalDeaths), 1);
		// A blast on the body already dead changes the death, not the count.
		TypedDamage blast(DamageType::CatcherBoomDamageInfo, 1.0f);
		player.takeDamage(&blast);
		EXPECT_EQ(statistics->getCount(TotalDeaths), 1);
	}
	GameStatistics::destroyInstance();
}

TEST(DeathStatesTest, ARestoredCheckpointIsANewLifeThatReportsAgain)
{
	Player player;
	int finished = 0;
	player.hooks[Player::onDeathFinished] = [&finished]() { ++finished; };
	player.dieBoom();
	// Boom reports at 4.0 s, so 4.1 s is just past it; the 3 s runs below likewise cover the 2.1 s
	// of Squashed.
	run(player, 4.1f);
	ASSERT_EQ(finished, 1);
	// Another death after the report: the level is not told twice in one life.
	player.dieSquashed();
	run(player, 3.0f);
	EXPECT_EQ(finished, 1);

	// Saved from a dead player, yet loading it gives a living one whose next death reports again,
	// taking the count from 1 to 2.
	std::unique_ptr<ObjectState> saved(player.save());
	player.load(saved.get());
	EXPECT_FALSE(player.isDead());
	player.dieSquashed();
	run(player, 3.0f);
	EXPECT_EQ(finished, 2);
}

TEST(DeathStatesTest, DeathsPlayTheirAnimationsAndReportAtTheEndOfTheLast)
{
	struct Case
	{
		const char* name;
		std::function<void(Player&)> die;
		const char* first;
		const char* second;
	};
	const Case cases[] = {
		{"simple with room", [](Player& p) { p.installDeathOf(PlayerDeathKind::Simple, true); }, "DeathNormalBack", nullptr},
		{"simple at a wall", [](Player& p) { p.installDeathOf(PlayerDeathKind::Simple, false); }, "DeathNormal", nullptr},
		{"lying backward", [](Player& p) { p.dieLyingBackward(); }, "DeathLieBack", nullptr},
		{"spikes", [](Player& p) { p.dieOnSpikes(); }, "DeathSpike", nullptr},
		{"thrown forward", [](Player& p) { p.dieThrown(false, 2.0f); }, "Fall", "DeathLie"},
		{"thrown backward", [](Player& p) { p.dieThrown(true, 2.0f); }, "FallBack", "DeathLieBack"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		PlanetScene planet;
		PlayerLevel level(planet, "death-animations.json");
		ASSERT_NE(level.player, nullptr);
		ASSERT_NE(level.player->getSkeleton(), nullptr);
		int finished = 0;
		level.player->hooks[Player::onDeathFinished] = [&finished]() { ++finished; };
		level.frames(30);
		c.die(*level.player);
		level.frames(1);
		EXPECT_EQ(animationOf(level.player), c.first);
		// The thrown deaths have a second animation and must reach it before they report, so
		// finished is still 0 when it starts.
		if (c.second)
		{
			const float before = level.around();
			level.frames(20);
			EXPECT_NE(level.around(), before) << "the body slides during the fall";
			for (int i = 0; i < 120 && animationOf(level.player) == c.first; ++i)
				level.frames(1);
			EXPECT_EQ(animationOf(level.player), c.second);
			EXPECT_EQ(finished, 0);
		}
		level.frames(150);
		EXPECT_EQ(finished, 1);
	}
}

TEST(DeathStatesTest, ThePrincessHandEasesThePlayerInEatsItsHeadAndThrowsItAway)
{
	PlanetScene planet;
	PlayerLevel level(planet, "princess-grab.json");
	ASSERT_NE(level.player, nullptr);
	// A b2BodyDef is static by default, so the boss stays put and the throw can be measured from
	// it.
	b2BodyDef def;
	def.position = b2Vec2(-3.0f, kPlanetRadius + 1.0f);
	CaptorDouble boss;
	boss.body = level.content->getPhysicsWorld()->CreateBody(&def);
	boss.hand = b2Transform(b2Vec2(-1.0f, kPlanetRadius + 3.0f), b2Rot(0.5f));
	int eaten = 0;
	level.player->hooks[Player::onEatenByPrincess] = [&eaten]() { ++eaten; };
	int finished = 0;
	level.player->hooks[Player::onDeathFinished] = [&finished]() { ++finished; };

	level.frames(5);
	const b2Vec2 start = level.body()->GetPosition();
	level.player->grabByBossPrincess(&boss);
	EXPECT_EQ(boss.grabbed, 1);
	level.frames(1);
	// The first step covers a fifth of the way. From 0.8 m above the surface the way is about (-1,
	// 2.2), which makes the step about (-0.2, 0.44).
	const b2Vec2 firstStep = level.body()->GetPosition() - start;
	const b2Vec2 wanted = boss.hand.p - start;
	EXPECT_NEAR(firstStep.x, 0.2f * wanted.x, 0.02f);
	EXPECT_NEAR(firstStep.y, 0.2f * wanted.y, 0.02f);
	level.frames(60);
	EXPECT_NEAR(level.body()->GetPosition().x, boss.hand.p.x, 1e-3f) << "locked on the hand";
	EXPECT_NEAR(level.body()->GetAngle(), 0.5f, 1e-3f);

	skeleton::Slot* head = level.player->getSkeleton()->findSlot("head");
	ASSERT_NE(head, nullptr);
	// Remembered now because eating empties the slot; the last check needs this same attachment to
	// come back.
	skeleton::Attachment* drawnHead = head->getAttachment();
	ASSERT_NE(drawnHead, nullptr);
	level.player->sendCommand(PlayerCommandId::PrincessEat, nullptr);
	EXPECT_EQ(eaten, 1);
	EXPECT_EQ(head->getAttachment(), nullptr);

	level.player->sendCommand(PlayerCommandId::PrincessRelease, nullptr);
	level.frames(1);
	// Points from the boss to the player, so a positive dot product means the velocity leads away
	// from the boss.
	const b2Vec2 away = level.body()->GetPosition() - boss.body->GetPosition();
	EXPECT_GT(b2Dot(level.body()->GetLinearVelocity(), away), 0.0f) << "thrown away from the boss";
	EXPECT_FALSE(level.body()->IsFixedRotation());
	EXPECT_FLOAT_EQ(level.body()->GetGravityScale(), 5.0f);
	// With the single frame above this makes 231 frames since the release, and the next 20 make
	// 251. The report falls between them, around 240 frames or 4.0 s.
	level.frames(230);
	EXPECT_EQ(finished, 0);
	level.frames(20);
	EXPECT_EQ(finished, 1);

	// The next life gets its head back.
	level.player->stand();
	level.frames(1);
	EXPECT_EQ(head->getAttachment(), drawnHead);
}

TEST(DeathStatesTest, MissingBossesAndEmittersLeaveTheDeathsInertButSafe)
{
	// No blood, no parts, no ashes, no boss: every death still starts and is dead.
	for (int kind = 0; kind <= static_cast<int>(PlayerDeathKind::BossPrincessGrab); ++kind)
	{
		// The loop goes by number up to BossPrincessGrab, so a kind with a higher value is not
		// tried here.
		SCOPED_TRACE(kind);
		Player player;
		player.installDeathOf(static_cast<PlayerDeathKind>(kind));
		// Each kind gets the captor's commands, even one that has no use for a captor, and must
		// stay dead through them.
		player.sendCommand(PlayerCommandId::Crush, nullptr);
		player.sendCommand(PlayerCommandId::PrincessEat, nullptr);
		player.sendCommand(PlayerCommandId::PrincessRelease, nullptr);
		run(player, 0.5f);
		EXPECT_TRUE(player.isDead());
	}
}
