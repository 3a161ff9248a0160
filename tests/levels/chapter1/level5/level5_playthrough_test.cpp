#include "support/ScriptedLevelFixture.h"

#include "content/statistics/GameStatistics.h"
#include "level/handlers/CatcherMoonsProcessHandler.h"
#include "levels/chapter1/level5/Level5Logic.h"
#include "media/music/MusicFadersManager.h"
#include "objects/saws/BigSaw.h"
#include "objects/spikes/SpikeCommandsBody.h"
#include "player/Player.h"

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include <cmath>

#include <algorithm>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level5playthrough
{
class Level5PlayThrough : public ScriptedLevelFixture<Level5Logic>
{
protected:
	Level5PlayThrough() : ScriptedLevelFixture(4, "level5.xml", "lvl5.json") {}
};
} // namespace level5playthrough

using namespace level5playthrough;

// The recorded keys bring the hero out of the light and through the Other's visit, which puts
// the battery into the moon catcher, then left to the chest key, the chest, back to the catcher
// with its key, which hands the battery back to be put in again, on to the alcove pavilion,
// whose lantern its battery lights, and the two linked spike levers; past the spikes and the
// wave, the mushrooms' tune bounced in one flight opens the music gate, and beyond it, under
// the saws, the catapult's lever thrown on and back, and the lighthouse, whose Action ends the
// level and opens level 6. The tear-down then quits after the last checkpoint, the alcove's,
// written while its lantern still blinks on and the wave's spikes rest, and continues: every
// record must come back.
// When the scene changes, edit or re-record level5_playthrough.txt beside this file.
TEST_F(Level5PlayThrough, FromTheLightThroughTheMusicGateToTheLighthouse)
{
	openStore();
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_FALSE(level->isCompleted()) << "the level must be played, not found done";
	// The music's factor, lowest on the way and at the end.
	MusicFadersManager* faders = logic->getMusicFaders();
	ASSERT_NE(faders, nullptr);
	float quietest = faders->getMusicFactor();
	// The big saw over the way: how far its blade turned, how fast its platform ever went, and
	// whether the hero walked under it.
	auto* bigSaw = find<BigSaw>("BigSawMachine");
	ASSERT_NE(bigSaw, nullptr);
	b2Body* blade = bigSaw->getBodyByName("BigSaw");
	b2Body* platform = bigSaw->getPlatformBody();
	ASSERT_NE(blade, nullptr);
	ASSERT_NE(platform, nullptr);
	const float bladeAngle = blade->GetAngle();
	const b2Vec2 platformAt = platform->GetPosition();
	bool underTheBigSaw = false;
	bool moonHeld = false;
	ASSERT_TRUE(play("level5_playthrough.txt",
	                 [&]() {
		                 quietest = std::min(quietest, faders->getMusicFactor());
		                 moonHeld = moonHeld || logic->getCatcherHandler()->isHolding();
		                 Player* player = logic->getPlayer();
		                 b2Body* hero = player ? player->getMainBody() : nullptr;
		                 if (hero && std::fabs(std::atan2(hero->GetPosition().y, hero->GetPosition().x) -
		                                       std::atan2(blade->GetPosition().y, blade->GetPosition().x)) < 0.02f)
			                 underTheBigSaw = true;
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	EXPECT_TRUE(moonHeld) << "the moon never came over the waiting catcher before the key freed it";
	EXPECT_TRUE(underTheBigSaw) << "the hero never passed under the big saw";
	EXPECT_GT(std::fabs(blade->GetAngle() - bladeAngle), 6.3f) << "the big saw's blade did not turn";
	EXPECT_LT((platform->GetPosition() - platformAt).Length(), 0.05f) << "the big saw's platform drifted";
	// The lever spikes' cycle as the level file keeps it.
	auto* commands = find<SpikeCommandsBody>("SpikeCommands");
	ASSERT_NE(commands, nullptr);
	EXPECT_EQ(commands->getRangeFirst(), 38);
	EXPECT_EQ(commands->getRangeLast(), 44);
	EXPECT_EQ(commands->getSpikeIds().size(), 7u);
	EXPECT_EQ(commands->getCommands().size(), 1u);
	EXPECT_NEAR(quietest, 0.35f, 0.01f) << "the music sank by the mushrooms";
	EXPECT_NEAR(faders->getMusicFactor(), 1.0f, 0.01f) << "and swelled again past the gate";
	EXPECT_EQ(savedLogic()["OtherDialog"], true);
	// The Other's leaving is kept in no record.
	EXPECT_TRUE(logic->hasOtherGone()) << "the Other put the battery in and vanished";
	EXPECT_EQ(started("LVL5"), 1);
	EXPECT_TRUE(logic->isGateOpened()) << "the mushrooms' tune opened the gate";
	EXPECT_EQ(saved("LeverCatapult")["State"], 3) << "the catapult's lever was not pulled back";
	expectUsed({"ChestKey", "KeyPlace", "CatcherKey", "Battery", "Catcher", "PavilionBattery", "Pavilion", "LeverSpike",
	            "LeverSpike2", "MusicMushroom1", "MusicMushroom2", "MusicMushroom3", "LeverCatapult", "Lighthouse"});
	expectNoDeaths();
	expectUnhurt();
	expectLevelEnd("level6", "the lighthouse ending did not come", {"LVL5_ALCOVE_LIGHT"});
}

// Up to the wave as in the play-through, but the hero runs in when the pendulum has swung back
// nearly to the far end of the strip: the spikes at the near end have risen again, and a wave
// spike hurts him.
TEST_F(Level5PlayThrough, RunningInAsTheGapSwingsAwayARisenWaveSpikeHurtsTheHero)
{
	openStore();
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// The wave's spikes are Spike110 to Spike128; the lever's, Spike38 to Spike44.
	auto waveSpikeHurt = [this]() {
		for (const std::string& attacker : reported("damage", "attacker"))
			if (attacker.size() == 8 && attacker.compare(0, 6, "Spike1") == 0)
				return true;
		return false;
	};
	const int dropsBefore = GameStatistics::getInstance()->getCount(BloodDrops);
	ASSERT_TRUE(play("level5_wave_hurt_playthrough.txt", waveSpikeHurt, 60));
	EXPECT_TRUE(waveSpikeHurt()) << "no spike of the wave hurt the hero";
	EXPECT_TRUE(hurtBy("Spike"));
	EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>{"Spikes"});
	// His blood flew: the statistics screen counts its drops.
	EXPECT_GT(GameStatistics::getInstance()->getCount(BloodDrops), dropsBefore);
}

// The hero comes out of the light and, once the Other has gone, walks right instead, past the
// checkpoint to the garden's end, where he walks into the pit of spikes before the cliff.
TEST_F(Level5PlayThrough, TheGardensEndIsAPitOfSpikes)
{
	openStore();
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(play("level5_spike_pit.txt", [this]() { return hurtBy("PitSpikes"); }, 60));
	EXPECT_TRUE(hurtBy("PitSpikes")) << "the pit's spikes did not hurt the hero";
	EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>{"Spikes"});
}
