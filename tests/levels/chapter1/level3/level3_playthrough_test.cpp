#include "support/ScriptedLevelFixture.h"

#include "app/state/GameSettings.h"
#include "input/ControllerKeyEvent.h"
#include "levels/chapter1/level3/Level3Logic.h"
#include "objects/receivers/Sacura.h"
#include "objects/receivers/Well.h"
#include "objects/setpieces/TreeLightBossMoon.h"
#include "player/InventoryObject.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <limits>
#include <vector>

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

	/// How near the hero came to the named object's body, kept frame by frame while he plays.
	struct Approach
	{
		b2Body* body = nullptr;
		float nearest = std::numeric_limits<float>::max();

		void update(Level3Logic* logic)
		{
			if (body && logic && logic->getPlayer())
				nearest = std::min(nearest, (body->GetPosition() - logic->getPlayer()->getPosition()).Length());
		}
	};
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
	auto* tree = find<TreeLightBossMoon>("TreeLightBossMoon");
	ASSERT_NE(tree, nullptr);
	Approach treeLight{tree->getMainBody()};
	ASSERT_NE(treeLight.body, nullptr);
	ASSERT_TRUE(play("level3_playthrough.txt",
	                 [&]() {
		                 treeLight.update(logic);
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	EXPECT_EQ(savedLogic()["ShowStartDialog"], true) << "the moons' dialog was shown";
	EXPECT_LT(treeLight.nearest, 2.0f) << "the hero passed under the moonlit tree";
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

// The recorded keys bring the hero out of the light and back left, behind the start: his Action
// at the sakura takes the key from its blossom and the tree goes dark; at the well his Action
// winds the bucket up, which the well sets down on its near side, and he picks it up there; he
// sets the key down from the ring and picks it up again. The
// well and the tree keep what they did in their records; the start's checkpoint, passed on the
// way to them, is continued from at the tear-down and must bring both back as they were then.
// When the scene changes, edit or re-record level3_well_and_sakura.txt beside this file
// (QM_PLAY_TRACE=<n> prints where the hero is).
TEST_F(Level3PlayThrough, BehindTheStartTheSakurasKeyAndTheWellsBucket)
{
	Level3Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* well = find<Well>("Well");
	auto* sakura = find<Sacura>("Sakura");
	auto* bucket = find<InventoryObject>("WellBucket");
	auto* key = find<InventoryObject>("SakuraKey");
	ASSERT_TRUE(well && sakura && bucket && key);
	EXPECT_EQ(bucket->getState(), Hidden) << "the bucket starts in the well";
	EXPECT_EQ(key->getState(), Hidden) << "the key starts in the blossom";
	// The well's states in the order they came: ready, working, empty.
	std::vector<int> wellStates;
	// The key's: in the blossom, in the ring, set down, in the ring again.
	std::vector<int> keyStates;
	ASSERT_TRUE(playAll("level3_well_and_sakura.txt",
	                    [&]() {
		                    if (wellStates.empty() || wellStates.back() != well->getWellState())
			                    wellStates.push_back(well->getWellState());
		                    if (keyStates.empty() || keyStates.back() != key->getState())
			                    keyStates.push_back(key->getState());
	                    },
	                    60));
	EXPECT_EQ(wellStates, std::vector<int>({0, 2, 1}));
	EXPECT_EQ(keyStates, std::vector<int>({Hidden, InInventory, InWorld, InInventory}));
	EXPECT_EQ(saved("Well")["State"], 1) << "the well stays empty";
	EXPECT_EQ(saved("Sakura")["state"], 1) << "the sakura went dark as it gave the key";
	EXPECT_EQ(bucket->getState(), InInventory) << "the bucket came out beside the well and was picked up";
	EXPECT_EQ(key->getState(), InInventory) << "the key went from the blossom into the ring";
	expectUsed({"Sakura", "Well", "WellBucket"});
	expectNoDeaths();
}
