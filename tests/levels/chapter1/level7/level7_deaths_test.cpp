#include "levels/HazardDeathFixture.h"

#include "levels/chapter1/level7/Level7Logic.h"

namespace level7deaths
{
class Level7Deaths : public HazardDeathFixture<Level7Logic>
{
protected:
	Level7Deaths() : HazardDeathFixture(6, "level7.xml", "lvl7.json") {}
};

// Where the hero dies lying in level 7, as a player meets it: a comet's fall throws him along the
// ground into the spikes at the foot of the right-hand rock (Spike0 nearest the rock, Spike3
// farthest from it). Thrown forwards he slides over the whole row; thrown backwards, into its
// first spike at least.
const HazardDeath kLevel7Deaths[] = {
    {"level7_lying_forward.txt", {"Spike0", "Spike1", "Spike2", "Spike3"}, {"LyingForward"}},
    {"level7_lying_backward.txt", {"Spike3"}, {"LyingBackward"}},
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
