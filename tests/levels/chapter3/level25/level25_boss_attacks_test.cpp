#include "support/ScriptedLevelFixture.h"

#include "levels/AttackReach.h"

#include "app/services/PlayReport.h"
#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessComet.h"
#include "bosses/princess/BossPrincessSpikes.h"
#include "levels/chapter3/level25/Level25Logic.h"
#include "player/Player.h"
#include "player/states/StandingStateController.h"

#include <box2d/b2_body.h>

using namespace scriptedlevel;

namespace level25attacks
{
using attackreach::heroDiesHeldAt;
using attackreach::missesOf;

class Level25BossAttacks : public ScriptedLevelFixture<Level25Logic>
{
protected:
	Level25BossAttacks() : ScriptedLevelFixture(24, "level25.xml", "lvl25.json") {}

	Level25Logic* buildFresh()
	{
		// The level meets its content misses afresh, whichever test built it before.
		PlayReport::get().beginLevel("level25-boss-attacks");
		Level25Logic* logic = build();
		if (!logic)
			return nullptr;
		_frames.stepSeconds(0.1f);
		// Out of the level's opening, which no blow reaches, onto his feet.
		logic->getPlayer()->setState(new StandingStateController());
		_frames.step(2);
		return logic;
	}
};
} // namespace level25attacks

using namespace level25attacks;

// Her bite and her spike wave reach the hero where they rise.
TEST_F(Level25BossAttacks, TheBossesMouthsAndHerSpikeWaveKillTheHeroTheyTouch)
{
	Level25Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	for (const char* type : {"BossPrincess", "BossPrincessSpikes"})
		EXPECT_EQ(missesOf(logSinceBuild(), type), std::vector<std::string>()) << type;
	BossPrincess* boss = logic->getBossPrincess();
	Player* player = logic->getPlayer();
	auto* spikes = find<BossPrincessSpikes>("BossPrincessSpikes");
	ASSERT_NE(boss, nullptr);
	ASSERT_NE(spikes, nullptr);
	ASSERT_FALSE(spikes->getSpikes().empty());
	const b2Vec2 start = player->getMainBody()->GetPosition();

	boss->setAttack1State();
	b2Body* mouth = boss->getMouthBody(0);
	ASSERT_NE(mouth, nullptr);
	EXPECT_TRUE(heroDiesHeldAt(player, _frames, [mouth] { return mouth->GetPosition(); }, 30)) << "the bite";

	boss->setHiddenState();
	player->setState(new StandingStateController());
	player->getMainBody()->SetTransform(start, player->getMainBody()->GetAngle());
	_frames.step(2);
	spikes->startWave();
	b2Body* spike = spikes->getSpikes().front().first;
	EXPECT_TRUE(heroDiesHeldAt(player, _frames, [spike] { return spike->GetPosition(); }, 90)) << "the spike wave";
}

// A comet launched over the hero falls on him, kills him and bursts on the ground beyond.
TEST_F(Level25BossAttacks, AFallingCometKillsTheHeroUnderItAndBurstsOnTheGround)
{
	Level25Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(missesOf(logSinceBuild(), "BossPrincessComet"), std::vector<std::string>());
	Player* player = logic->getPlayer();
	ASSERT_FALSE(logic->getComets().empty());
	BossPrincessComet* comet = logic->getComets().front();
	const b2Vec2 above = player->getMainBody()->GetWorldPoint(b2Vec2(0.0f, 6.0f));
	comet->setTransform(above.x, above.y, player->getMainBody()->GetAngle());
	comet->launch();
	bool burst = false;
	for (int frame = 0; frame < 180 && !(burst && player->isDead()); ++frame)
	{
		_frames.step();
		burst = burst || comet->getState() == BossPrincessComet::State::Exploding;
	}
	EXPECT_TRUE(player->isDead()) << "the comet fell through the hero";
	EXPECT_TRUE(burst) << "the comet fell through the ground";
}

// A comet that bursts beside the hero, its falling stone clear of him, still kills him: the
// blast covers him already as it goes off.
TEST_F(Level25BossAttacks, ACometBurstingBesideTheHeroKillsHimWithItsBlast)
{
	Level25Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	Player* player = logic->getPlayer();
	ASSERT_FALSE(logic->getComets().empty());
	BossPrincessComet* comet = logic->getComets().front();
	b2Body* hero = player->getMainBody();
	const b2Vec2 beside = hero->GetWorldPoint(b2Vec2(1.3f, 5.0f));
	comet->setTransform(beside.x, beside.y, hero->GetAngle());
	comet->launch();
	bool burst = false;
	bool diedFalling = false;
	for (int frame = 0; frame < 180 && !(burst && player->isDead()); ++frame)
	{
		_frames.step();
		// The blast strikes in the step the comet bursts in.
		const bool bursting = comet->getState() == BossPrincessComet::State::Exploding;
		diedFalling = diedFalling || (player->isDead() && !burst && !bursting);
		burst = burst || bursting;
	}
	ASSERT_TRUE(burst) << "the comet never reached the ground";
	EXPECT_FALSE(diedFalling) << "the stone itself fell on him: the blast is not what this tests";
	EXPECT_TRUE(player->isDead()) << "the blast spared the hero beside it";
}

// Her stamp raises the spikes out of the ground under the hero where he stands: the row comes up
// through him, not over his head nor under his feet.
TEST_F(Level25BossAttacks, HerStampRaisesTheSpikesThroughTheHeroStandingOnTheGround)
{
	Level25Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	BossPrincess* boss = logic->getBossPrincess();
	Player* player = logic->getPlayer();
	ASSERT_NE(boss, nullptr);
	ASSERT_TRUE(boss->onSpikesGroundHit) << "the level hears her stamp";
	_frames.step(30);
	ASSERT_FALSE(player->isDead());
	boss->onSpikesGroundHit();
	for (int frame = 0; frame < 150 && !player->isDead(); ++frame)
		_frames.step();
	EXPECT_TRUE(player->isDead()) << "the spikes rose beside the hero, not through him";
}

// Her spikes rumble as they leave the ground: once a wave, as its first spike starts up.
TEST_F(Level25BossAttacks, TheSpikeWaveRumblesOnceAsItsSpikesStartUp)
{
	ASSERT_NE(buildFresh(), nullptr);
	auto* spikes = find<BossPrincessSpikes>("BossPrincessSpikes");
	ASSERT_NE(spikes, nullptr);
	const char* const rumble = "BOSS_PRINCESS_SPIKES_MOVE_UP";
	EXPECT_EQ(started(rumble), 0) << "the spikes rumbled before any wave";
	spikes->startWave();
	_frames.step(6);
	EXPECT_EQ(started(rumble), 1) << "the wave's spikes started up in silence";
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(started(rumble), 1) << "one wave, one rumble";
}
