#include "../../SawContinueSupport.h"

#include "levels/chapter2/level12/Level12Logic.h"
#include "objects/saws/SawMotors.h"

#include <box2d/b2_prismatic_joint.h>

#include <vector>

namespace level12continue
{
constexpr int kLevel12ContinueSlidingUp = 2;

class Level12Continue : public sawcontinue::SawContinueFixture<Level12Logic>
{
protected:
	Level12Continue() : SawContinueFixture(11, "level12.xml", "lvl12.json") {}
};
} // namespace level12continue

using namespace level12continue;

// A saw saved halfway up its rail comes back there, held through the opening; once the hero
// walks off it goes on up from where it was, not sliding down first.
TEST_F(Level12Continue, ASawSavedOnItsWayUpComesBackGoingUpFromWhereItWas)
{
	expectContinueMidSwingKeepsTheStroke("0 down Right");
	ASSERT_FALSE(saws().empty());
	SawMotors* back = saws().front();
	EXPECT_EQ(back->getState(), kLevel12ContinueSlidingUp);
	EXPECT_EQ(back->getStateBeforeStop(), kLevel12ContinueSlidingUp);
	ASSERT_NE(back->getSlideJoint(), nullptr);
	EXPECT_GT(back->getSlideJoint()->GetMotorSpeed(), 0.0f) << "going up";
}
