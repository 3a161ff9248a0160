#include "levels/HazardDeathFixture.h"

#include "levels/chapter1/level5/Level5Logic.h"

namespace level5deaths
{
class Level5Deaths : public HazardDeathFixture<Level5Logic>
{
protected:
	Level5Deaths() : HazardDeathFixture(4, "level5.xml", "lvl5.json") {}
};

// Where the hero dies in level 5, as a player meets it. The lever's spikes are Spike38 to Spike44;
// the wave's, Spike110 to Spike128, from its near end on.
const HazardDeath kLevel5Deaths[] = {
    // He stops among the lever's spikes while they are down; they rise under him.
    {"level5_lever_spikes.txt", {"Spike38", "Spike39", "Spike40", "Spike41", "Spike42", "Spike43", "Spike44"}, {"Spikes"}},
    // He follows the wave's gap in and stops a third of the way along, then at the middle, well
    // past it, then near the far end: the spikes rise under him as the gap swings on, and under his
    // body (whether the first catches him from above or from the side is the wave's, not the
    // test's). The middle ones rise only as the pendulum nears the ends of its swing.
    {"level5_wave_near.txt", {"Spike111", "Spike112", "Spike113", "Spike114", "Spike115", "Spike116", "Spike117"}, {}},
    {"level5_wave_centre.txt", {"Spike118", "Spike119", "Spike120"}, {}},
    {"level5_wave_middle.txt", {"Spike121", "Spike122", "Spike123"}, {}},
    {"level5_wave_far.txt", {"Spike126", "Spike127", "Spike128"}, {}},
    // Past the gate he hops along under the running saws, and a blade catches him.
    {"level5_saw.txt", {"SawMotor"}, {"Simple"}},
};
} // namespace level5deaths

using namespace level5deaths;

TEST_F(Level5Deaths, TheLeverSpikesRiseUnderTheHero)
{
	playDeath(kLevel5Deaths[0]);
}

TEST_F(Level5Deaths, TheWavesNearSpikesRiseUnderTheHero)
{
	playDeath(kLevel5Deaths[1]);
}

TEST_F(Level5Deaths, TheWavesMiddleSpikesRiseUnderTheHero)
{
	playDeath(kLevel5Deaths[2]);
}

TEST_F(Level5Deaths, TheWavesSpikesPastTheMiddleRiseUnderTheHero)
{
	playDeath(kLevel5Deaths[3]);
}

TEST_F(Level5Deaths, TheWavesFarSpikesRiseUnderTheHero)
{
	playDeath(kLevel5Deaths[4]);
}

TEST_F(Level5Deaths, ASawCatchesTheHeroHoppingUnderIt)
{
	playDeath(kLevel5Deaths[5]);
}
