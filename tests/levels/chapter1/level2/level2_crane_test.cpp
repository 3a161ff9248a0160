#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level2/Level2Logic.h"
#include "objects/cranes/Crane.h"
#include "objects/items/SpriteInventoryObject.h"
#include "objects/items/SpineInventoryObject.h"

#include <box2d/b2_prismatic_joint.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace scriptedlevel;

namespace level2crane
{
class Level2Crane : public ScriptedLevelFixture<Level2Logic>
{
protected:
	Level2Crane() : ScriptedLevelFixture(1, "level2.xml", "lvl2.json") {}
};
} // namespace level2crane

using namespace level2crane;

// The recorded keys fetch the crane's wheel from behind the start and the battery, and put both
// into the broken crane: the battery first (Broken to BrokenBattery), then the wheel sets it
// lifting (Up) to the top of its rail, where it waits; the battery taken back lets the block fall
// (Down) to the bottom, where the crane stands with only its wheel again. QM_LEVEL2_TRACE prints
// the crane and where the two items are (0 lying, 1 given, 2 carried) as it goes.
TEST_F(Level2Crane, TheWheelAndTheBatteryMendTheCraneWhoseBlockRisesAndFallsBack)
{
	openStore();
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* crane = find<Crane>("BrokenCrane");
	ASSERT_NE(crane, nullptr);
	ASSERT_NE(crane->getJoint(), nullptr);
	const float top = crane->getJoint()->GetUpperLimit();
	const bool trace = std::getenv("QM_LEVEL2_TRACE") != nullptr;
	std::vector<int> states = {crane->getState()};
	float highest = 0.0f;
	int frame = 0;
	ASSERT_TRUE(playAll("level2_crane_wheel.txt",
	                    [&]() {
		                    if (crane->getState() != states.back())
			                    states.push_back(crane->getState());
		                    highest = std::max(highest, crane->getJoint()->GetJointTranslation());
		                    if (trace && frame % 30 == 0)
		                    {
			                    std::printf("f%d crane %d block %.2f wheel %d battery %d\n", frame, crane->getState(),
			                                crane->getJoint()->GetJointTranslation(),
			                                find<SpriteInventoryObject>("CraneWheel")->getState(),
			                                find<SpineInventoryObject>("Battery")->getState());
		                    }
		                    ++frame;
	                    },
	                    0));
	// Broken, BrokenBattery, Up, Wait, Down, BrokenWheel.
	EXPECT_EQ(states, (std::vector<int>{0, 1, 4, 5, 3, 2}));
	EXPECT_GT(highest, top - 0.05f) << "the block never reached the top of its rail";
	EXPECT_LT(crane->getJoint()->GetJointTranslation(), crane->getJoint()->GetLowerLimit() + 0.05f)
	    << "the block did not come back down";
	expectUsed({"BrokenCrane"});
}
