#include "support/ScriptedLevelFixture.h"

#include "app/state/GameSettings.h"
#include "input/ControllerKeyEvent.h"
#include "levels/chapter1/level3/Level3Logic.h"

using namespace scriptedlevel;

namespace level3playthrough
{
class Level3PlayThrough : public ScriptedLevelFixture<Level3Logic>
{
protected:
	Level3PlayThrough() : ScriptedLevelFixture(2, "level3.xml", "lvl3.json") {}

	void TearDown() override
	{
		ScriptedLevelFixture::TearDown();
		// The pad is put down: the next test's player starts at the keyboard.
		GameSettings::getInstance()->setControllerType(CONTROLLER_TYPE_KEYBOARD);
	}
};
} // namespace level3playthrough

using level3playthrough::Level3PlayThrough;

// The recorded keys bring the hero out of the light, through the moons' dialog and right round
// the planet past the lantern, up the lift over the rock wall, to the box of the previous level (there for a player with its
// cube), which he pushes along and climbs over, on to the lighthouse, whose Action ends the
// level without a death: the moonwalk is earned and level 4 opens. When the scene changes, edit
// or re-record level3_playthrough.txt beside this file.
TEST_F(Level3PlayThrough, FromTheLightToTheLighthouse)
{
	openStore({{"LVL2_CUBE", true}});
	Level3Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_TRUE(play("level3_playthrough.txt", [level]() { return level->isCompleted(); }, 60 * 20));
	EXPECT_EQ(savedLogic()["ShowStartDialog"], true) << "the moons' dialog was shown";
	expectUsed({"PortalBox", "Lighthouse"});
	EXPECT_TRUE(level->isLevelWithoutDeath());
	expectNoDeaths();
	expectLevelEnd("level4", "the lighthouse ending did not come", {"LVL3_MOONWALK"});
}

// The same way on the game pad alone, a virtual SDL game controller that the game finds and reads
// as it does a person's pad: the left stick runs, the d-pad steps back, X is the action and A
// moves the dialogs on; the game takes the pad for the player's device. When the scene changes,
// edit or re-record level3_pad_playthrough.txt beside this file.
TEST_F(Level3PlayThrough, FromTheLightToTheLighthouseOnThePad)
{
	openStore({{"LVL2_CUBE", true}});
	Level3Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_TRUE(play("level3_pad_playthrough.txt", [level]() { return level->isCompleted(); }, 60 * 20));
	EXPECT_EQ(GameSettings::getInstance()->getControllerType(), CONTROLLER_TYPE_SDL);
	EXPECT_EQ(savedLogic()["ShowStartDialog"], true) << "the moons' dialog was shown";
	expectUsed({"PortalBox", "Lighthouse"});
	EXPECT_TRUE(level->isLevelWithoutDeath());
	expectNoDeaths();
	expectLevelEnd("level4", "the lighthouse ending did not come", {"LVL3_MOONWALK"});
}
