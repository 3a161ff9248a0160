#include "levels/HazardDeathFixture.h"

#include "levels/chapter3/level23/Level23Logic.h"
#include "objects/damagers/CorpseWall.h"

#include <algorithm>

namespace level23deaths
{
class Level23Deaths : public HazardDeathFixture<Level23Logic>
{
protected:
	Level23Deaths() : HazardDeathFixture(22, "level23.xml", "lvl23.json") {}
};

// Where the hero dies in level 23, as a player meets it.
const HazardDeath kLevel23Deaths[] = {
    // Over the rock that holds it the priest's crook comes down on him.
    {"level23_priest_blow.txt", {"Priest"}, {}},
    // Back past the painter's button the corpse wall grabs him and eats him.
    {"level23_corpse_wall.txt", {"CorpseWall"}, {"CorpseWall"}},
};
} // namespace level23deaths

using namespace level23deaths;

// The hero jumps the priest's rock, lands before it and strikes it once; its crook strikes him
// down. When the scene changes, edit or re-record level23_priest_blow.txt.
TEST_F(Level23Deaths, OverItsRockThePriestTakesTheHerosBlowAndStrikesHimDown)
{
	playDeath(kLevel23Deaths[0]);
	const std::vector<std::string> hurt = reported("hurt", "class");
	EXPECT_NE(std::find(hurt.begin(), hurt.end(), "Priest"), hurt.end()) << "the hero's blow never reached the priest";
}

// The first touch wakes the corpse wall and walking on into it he is grabbed and eaten while the
// priest lives. When the scene changes, edit or re-record level23_corpse_wall.txt.
TEST_F(Level23Deaths, TheCorpseWallWakesAtATouchAndEatsTheHeroWhoWalksOnIntoIt)
{
	playDeath(kLevel23Deaths[1]);
	EXPECT_EQ(heroHurtBy(), std::vector<std::string>{"CorpseWall"});
}
