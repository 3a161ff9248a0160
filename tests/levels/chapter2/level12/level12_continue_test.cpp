#include "../../LevelContinueSupport.h"

#include "levels/chapter2/level12/Level12Logic.h"
#include "objects/saws/SawMotors.h"

#include <box2d/b2_prismatic_joint.h>

#include <vector>

namespace level12continue
{
constexpr int kLevel12ContinueSlidingUp = 2;

class Level12Continue : public levelcontinue::LevelContinueFixture<Level12Logic>
{
protected:
	Level12Continue() : LevelContinueFixture(11, "level12.xml", "lvl12.json") {}

	SawMotors* firstSaw() const
	{
		std::vector<WorldObject*> saws = _world->getWorldContent()->findObjectsByName("SawMotor");
		return saws.empty() ? nullptr : dynamic_cast<SawMotors*>(saws.front());
	}
};
} // namespace level12continue

using namespace level12continue;

// A saw saved halfway up its rail comes back there, still going up, as the checkpoint kept it:
// not sliding down first.
TEST_F(Level12Continue, ASawSavedOnItsWayUpComesBackGoingUpFromWhereItWas)
{
	Level12Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	SawMotors* saw = firstSaw();
	ASSERT_NE(saw, nullptr);
	ASSERT_NE(saw->getSlideJoint(), nullptr);
	int frames = 0;
	auto halfwayUp = [saw]() {
		const float place = saw->getSlideJoint()->GetJointTranslation();
		return saw->getState() == kLevel12ContinueSlidingUp && place > -0.7f && place < -0.3f;
	};
	while (!halfwayUp() && frames++ < 600)
		_frames.step();
	ASSERT_TRUE(halfwayUp()) << "the saw never went up past the middle of its rail";
	const float place = saw->getSlideJoint()->GetJointTranslation();

	const auto saved = saveAtCheckpoint(logic);
	Level12Logic* again = continueLevel();
	ASSERT_NE(again, nullptr);
	SawMotors* back = firstSaw();
	ASSERT_NE(back, nullptr);
	EXPECT_EQ(back->getState(), kLevel12ContinueSlidingUp);
	EXPECT_EQ(back->getStateBeforeStop(), kLevel12ContinueSlidingUp);
	EXPECT_GT(back->getSlideJoint()->GetMotorSpeed(), 0.0f) << "going up";
	EXPECT_NEAR(back->getSlideJoint()->GetJointTranslation(), place, 0.05f);
	expectSameRecords(saved, levelcontinue::levelRecords(again), {"SawMotor_"});
}
