#include "levels/HazardDeathFixture.h"

#include "levels/chapter1/level6/Level6Logic.h"

namespace level6deaths
{
class Level6Deaths : public HazardDeathFixture<Level6Logic>
{
protected:
	Level6Deaths() : HazardDeathFixture(5, "level6.xml", "lvl6.json") {}
};

// Where the hero dies in level 6, as a player meets it.
const HazardDeath kLevel6Deaths[] = {
    // Straight right from the light, past the slow lever and the saw battery left in its place,
    // into the running saws.
    {"level6_saw_death.txt", {"SawMotor"}, {"Simple"}},
};
} // namespace level6deaths

using namespace level6deaths;

TEST_F(Level6Deaths, TheRunningSawsCutTheHeroDown)
{
	playDeath(kLevel6Deaths[0]);
}
