#include "../../SawContinueSupport.h"

#include "levels/chapter3/level22/Level22Logic.h"
#include "objects/mechanisms/PrismaticMechanism.h"
#include "objects/moons/Catcher.h"

#include <box2d/b2_prismatic_joint.h>

namespace level22continue
{
class Level22Continue : public sawcontinue::SawContinueFixture<Level22Logic>
{
protected:
	Level22Continue() : SawContinueFixture(21, "level22.xml", "lvl22.json") {}

	static constexpr int kCatcherWaiting = 1;
	static constexpr int kCatcherOff = 2;
	static constexpr int kCatcherOverloadLite = 4;
	static constexpr int kIslandAtLowerLimit = 3;
};
} // namespace level22continue

using level22continue::Level22Continue;

// The continue plays the light's opening again: the saws wait it out where they were saved.
TEST_F(Level22Continue, ASawSavedMidSwingComesBackOnItsStrokeAfterTheOpening)
{
	expectContinueMidSwingKeepsTheStroke("0 down Right");
}

// Saved once the catcher has sent the island down, a continue finds the island down and the
// catcher spent, as the hero left them: not put back to the start of the puzzle.
TEST_F(Level22Continue, TheIslandSavedDownComesBackDown)
{
	Level22Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(playOpening(logic)) << "the opening never handed the controls over";
	auto* catcher = find<Catcher>("Catcher");
	auto* island = find<PrismaticMechanism>("IslandPrismatic");
	ASSERT_TRUE(catcher && island);
	EXPECT_EQ(catcher->getState(), kCatcherOff);
	catcher->setWait();
	ASSERT_EQ(catcher->getState(), kCatcherWaiting);
	logic->onCatcherButtonPushed();
	_frames.stepSeconds(4.0f);
	ASSERT_EQ(island->getState(), kIslandAtLowerLimit) << "the island did not come down";
	ASSERT_EQ(catcher->getState(), kCatcherOverloadLite);
	const float lowered = island->getJoint()->GetJointTranslation();
	const auto saved = saveAtCheckpoint(logic);

	Level22Logic* again = continueLevel();
	ASSERT_NE(again, nullptr);
	ASSERT_TRUE(playOpening(again)) << "the continued opening never handed the controls back";
	_frames.stepSeconds(1.0f);
	auto* islandAgain = find<PrismaticMechanism>("IslandPrismatic");
	ASSERT_NE(islandAgain, nullptr);
	EXPECT_EQ(islandAgain->getState(), kIslandAtLowerLimit);
	EXPECT_NEAR(islandAgain->getJoint()->GetJointTranslation(), lowered, 0.05f) << "the island went back up";
	EXPECT_EQ(find<Catcher>("Catcher")->getState(), kCatcherOverloadLite);
	expectSameRecords(saved, levelcontinue::levelRecords(again), {"Catcher_", "IslandPrismatic_"});
}
