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

	/// Plays the row and expects its one dealer struck the hero first: no other blow came before.
	void playStrikeAlone(const HazardDeath& death)
	{
		playDeath(death);
		EXPECT_EQ(heroHurtBy(), death.dealers) << "another struck the hero first in " << death.recording;
	}
};

// Where the hero dies in level 23, as a player meets it.
const HazardDeath kLevel23Deaths[] = {
    // Over the rock that holds it the priest's crook comes down on him.
    {"level23_priest_blow.txt", {"Priest"}, {}},
    // Back past the painter's button the corpse wall grabs him and eats him.
    {"level23_corpse_wall.txt", {"CorpseWall"}, {"CorpseWall"}},
    // The headless of the two packs, each let come alone once those before it are felled.
    {"level23_struck_headless2.txt", {"Headless2"}, {}},
    {"level23_struck_headless3.txt", {"Headless3"}, {}},
    {"level23_struck_headless4.txt", {"Headless4"}, {}},
    {"level23_struck_headless5.txt", {"Headless5"}, {}},
    // The dogs of the two packs, each walked into once those before it in its pack have backed away.
    {"level23_dog1_bite.txt", {"Dog1"}, {}},
    {"level23_dog2_bite.txt", {"Dog2"}, {}},
    {"level23_dog3_bite.txt", {"Dog3"}, {}},
    {"level23_dog4_bite.txt", {"Dog4"}, {}},
    {"level23_dog5_bite.txt", {"Dog5"}, {}},
    {"level23_dog6_bite.txt", {"Dog6"}, {}},
    // The fast headless, each led back to the dog pile, which it cannot climb.
    {"level23_fast_headless1_strike.txt", {"HeadlessFast1"}, {}},
    {"level23_fast_headless2_strike.txt", {"HeadlessFast2"}, {}},
};
} // namespace level23deaths

using namespace level23deaths;

// The hero jumps the priest's rock, lands before it and strikes it once; its crook strikes him
// down. When the scene changes, edit or re-record level23_priest_blow.txt.
TEST_F(Level23Deaths, OverItsRockThePriestTakesTheHerosBlowAndStrikesHimDown)
{
	playStrikeAlone(kLevel23Deaths[0]);
	const std::vector<std::string> hurt = reported("hurt", "class");
	EXPECT_NE(std::find(hurt.begin(), hurt.end(), "Priest"), hurt.end()) << "the hero's blow never reached the priest";
}

// The first touch wakes the corpse wall and walking on into it he is grabbed and eaten while the
// priest lives. When the scene changes, edit or re-record level23_corpse_wall.txt.
TEST_F(Level23Deaths, TheCorpseWallWakesAtATouchAndEatsTheHeroWhoWalksOnIntoIt)
{
	playStrikeAlone(kLevel23Deaths[1]);
}

// Each headless of the packs on the way wakes alone as the hero steps up to it, once the shock
// waves have felled those before it one by one, and its blow strikes him down. When the scene
// changes, edit or re-record level23_struck_headless2.txt to level23_struck_headless5.txt.
TEST_F(Level23Deaths, TheSecondHeadlessStrikesOnceTheFirstIsFelled)
{
	playStrikeAlone(kLevel23Deaths[2]);
}

TEST_F(Level23Deaths, TheThirdHeadlessStrikesOnceTheFirstTwoAreFelled)
{
	playStrikeAlone(kLevel23Deaths[3]);
}

TEST_F(Level23Deaths, TheFourthHeadlessStrikesPastTheFirstPack)
{
	playStrikeAlone(kLevel23Deaths[4]);
}

TEST_F(Level23Deaths, TheFifthHeadlessStrikesOnceTheFourthIsFelled)
{
	playStrikeAlone(kLevel23Deaths[5]);
}

// A barking dog backs away from a hero who comes within 2 m and barks again some 3 m off, behind
// its pack; a hero who walks on into the nearest dog without striking is bitten. Stepping up until
// each dog before it has backed away brings each dog of a pack to the front in turn (the second
// pack once a blow's wave has felled the first). When the scene changes, edit or re-record
// level23_dog1_bite.txt to level23_dog6_bite.txt.
TEST_F(Level23Deaths, TheFirstDogBitesAHeroWhoWalksIntoItsPack)
{
	playStrikeAlone(kLevel23Deaths[6]);
}

TEST_F(Level23Deaths, TheSecondDogBitesOnceTheFirstHasBackedAway)
{
	playStrikeAlone(kLevel23Deaths[7]);
}

TEST_F(Level23Deaths, TheThirdDogBitesOnceTheFirstTwoHaveBackedAway)
{
	playStrikeAlone(kLevel23Deaths[8]);
}

TEST_F(Level23Deaths, TheFourthDogBitesAHeroWhoWalksIntoTheSecondPack)
{
	playStrikeAlone(kLevel23Deaths[9]);
}

TEST_F(Level23Deaths, TheFifthDogBitesOnceTheFourthHasBackedAway)
{
	playStrikeAlone(kLevel23Deaths[10]);
}

TEST_F(Level23Deaths, TheSixthDogBitesOnceTheFourthAndFifthHaveBackedAway)
{
	playStrikeAlone(kLevel23Deaths[11]);
}

// A fast headless that reaches a hero it can walk to only dashes at him again, and its dash hurts
// no one; it swings at a hero it cannot walk on toward within its reach. Led back to the fallen dog
// pile, which it cannot climb, it strikes down a hero who jumps onto the pile by its end. When the
// scene changes, edit or re-record level23_fast_headless1_strike.txt and
// level23_fast_headless2_strike.txt.
TEST_F(Level23Deaths, TheFirstFastHeadlessStrikesAHeroOnTheDogPileItCannotClimb)
{
	playStrikeAlone(kLevel23Deaths[12]);
}

TEST_F(Level23Deaths, TheSecondFastHeadlessStrikesAHeroOnTheDogPileItCannotClimb)
{
	playStrikeAlone(kLevel23Deaths[13]);
}
