#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level3/Level3Logic.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/PlayerSpeeds.h"
#include "player/PlayerStateController.h"
#include "world/objects/BaseWorldObject.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

using namespace scriptedlevel;

namespace level3keys
{
class Level3Keys : public ScriptedLevelFixture<Level3Logic>
{
protected:
	Level3Keys() : ScriptedLevelFixture(2, "level3.xml", "lvl3.json") {}
};
} // namespace level3keys

using level3keys::Level3Keys;

// The keys the play-throughs never press, where level 3 offers them. Out of the light the hero
// walks right with Shift held: the walk's gait and speed, not the run's. He runs on to the lift and
// rides it up against the rock wall; on its deck at the top he looks down (Down) and, still looking
// down, jumps (Space): he drops through the one-sided deck and falls back to the way beside the
// wall. When the scene changes, edit or re-record level3_walk_and_jump_down.txt beside this file
// (QM_PLAY_TRACE=<n> prints where the hero is).
TEST_F(Level3Keys, AWalkWithShiftAndAJumpDownThroughTheLiftsDeck)
{
	Level3Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* hero = logic->getPlayer();
	auto* platform = find<BaseWorldObject>("LiftPlatform");
	b2Body* lift = platform ? platform->getMainBody() : nullptr;
	ASSERT_TRUE(hero && hero->getMovementController() && lift);
	// The hero's state classes in the order he entered them, and the speeds he went at on his feet:
	// the keyboard's move keys run, and only Shift held makes them walk.
	std::vector<std::string> states;
	std::set<float> speeds;
	bool belowTheDeckAfterTheJump = false;
	ASSERT_TRUE(play("level3_walk_and_jump_down.txt",
	                 [&]() {
		                 PlayerStateController* state = hero->getCurrentState();
		                 const std::string name = state ? PlayReport::className(typeid(*state)) : std::string();
		                 if (!name.empty() && (states.empty() || states.back() != name))
			                 states.push_back(name);
		                 if (name == "MovingStateController")
			                 speeds.insert(hero->getMovementController()->moveSpeed);
		                 const bool jumpedDown =
		                     std::find(states.begin(), states.end(), "JumpingDownStateController") != states.end();
		                 if (jumpedDown && name == "StandingStateController")
			                 belowTheDeckAfterTheJump = hero->getPosition().Length() < lift->GetPosition().Length();
		                 return belowTheDeckAfterTheJump;
	                 },
	                 60 * 2));
	EXPECT_TRUE(reportLists("keys", "Walk"));
	EXPECT_TRUE(reportLists("keys", "LookDown"));
	EXPECT_EQ(speeds.count(hero->getSpeeds().walk), 1u) << "Shift held, the hero walks";
	EXPECT_EQ(speeds.count(hero->getSpeeds().run), 1u) << "Shift let go, he runs";
	const auto jump = std::find(states.begin(), states.end(), "JumpingDownStateController");
	ASSERT_NE(jump, states.end()) << "Down and Jump on the deck did not jump down";
	ASSERT_NE(jump + 1, states.end());
	EXPECT_EQ(*(jump + 1), "FallingStateController") << "the deck let him through";
	EXPECT_TRUE(belowTheDeckAfterTheJump) << "he came to rest under the lift's deck";
	expectNoDeaths();
}

// The ring's item chosen with the mouse, as a player at the keyboard may: the hero takes the
// sakura's key, holds the ring open with Tab, points at its first item by moving the pointer left
// of where it stood as the ring opened, and picks it with the left button: the key is set down on
// the way. His Action picks it up again. When the scene changes, edit or re-record
// level3_mouse_pick.txt beside this file.
TEST_F(Level3Keys, TheRingsItemPickedWithTheMouse)
{
	Level3Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* key = find<InventoryObject>("SakuraKey");
	ASSERT_NE(key, nullptr);
	// The key's states in the order they came: in the blossom, in the ring, set down, in the ring.
	std::vector<int> keyStates;
	ASSERT_TRUE(playAll("level3_mouse_pick.txt",
	                    [&]() {
		                    if (keyStates.empty() || keyStates.back() != key->getState())
			                    keyStates.push_back(key->getState());
	                    },
	                    60));
	EXPECT_TRUE(reportLists("keys", "InventoryMousePick"));
	EXPECT_EQ(keyStates, std::vector<int>({Hidden, InInventory, InWorld, InInventory}));
	expectNoDeaths();
}
