#include "levels/HazardDeathFixture.h"

#include "levels/chapter1/level7/Level7Logic.h"

namespace level7deaths
{
class Level7Deaths : public HazardDeathFixture<Level7Logic>
{
protected:
	Level7Deaths() : HazardDeathFixture(6, "level7.xml", "lvl7.json") {}
};

// Where the hero dies in level 7 beside the moon's own blows, as a player meets it. A comet's fall
// throws him along the ground into the spikes at the foot of the left-hand rock (Spike0 nearest
// the rock, Spike3 farthest from it), where he dies lying: thrown forwards he slides over the whole
// row, thrown backwards into its first spike at least. A catcher he overloaded under the caught
// moon blows up as he steps back to it.
const HazardDeath kLevel7Deaths[] = {
    {"level7_lying_forward.txt", {"Spike0", "Spike1", "Spike2", "Spike3"}, {"LyingForward"}},
    {"level7_lying_backward.txt", {"Spike3"}, {"LyingBackward"}},
    {"level7_catcher_blast.txt", {"Catcher"}, {"Boom"}},
};
} // namespace level7deaths

using namespace level7deaths;

TEST_F(Level7Deaths, ThrownForwardsIntoTheSpikesTheHeroDiesLying)
{
	playDeath(kLevel7Deaths[0]);
}

TEST_F(Level7Deaths, ThrownBackwardsIntoTheSpikesTheHeroDiesLying)
{
	playDeath(kLevel7Deaths[1]);
}

TEST_F(Level7Deaths, AnOverloadedCatchersBlastKillsTheHeroBesideIt)
{
	playDeath(kLevel7Deaths[2]);
}
