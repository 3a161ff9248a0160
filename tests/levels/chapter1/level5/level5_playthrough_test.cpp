#include "support/ScriptedLevelFixture.h"

#include "content/statistics/GameStatistics.h"
#include "levels/chapter1/level5/Level5Logic.h"
#include "media/music/MusicFadersManager.h"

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
// the saws, the catapult's lever and the lighthouse, whose Action ends the level and opens
// level 6. The tear-down then quits after the last checkpoint, the alcove's, written while its
// lantern still blinks on and the wave's spikes rest, and continues: every record must come back.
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
	ASSERT_TRUE(play("level5_playthrough.txt",
	                 [level, faders, &quietest]() {
		                 quietest = std::min(quietest, faders->getMusicFactor());
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	EXPECT_NEAR(quietest, 0.35f, 0.01f) << "the music sank by the mushrooms";
	EXPECT_NEAR(faders->getMusicFactor(), 1.0f, 0.01f) << "and swelled again past the gate";
	EXPECT_EQ(savedLogic()["OtherDialog"], true);
	// The Other's leaving is kept in no record.
	EXPECT_TRUE(logic->hasOtherGone()) << "the Other put the battery in and vanished";
	EXPECT_EQ(started("LVL5"), 1);
	EXPECT_TRUE(logic->isGateOpened()) << "the mushrooms' tune opened the gate";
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
