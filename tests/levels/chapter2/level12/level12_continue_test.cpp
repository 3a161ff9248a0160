#include "../../SawContinueSupport.h"

#include "levels/chapter2/level12/Level12Logic.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogBarkStateController.h"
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

namespace level12continue
{
class Level12DogContinue : public levelcontinue::LevelContinueFixture<Level12Logic>
{
protected:
	Level12DogContinue() : LevelContinueFixture(11, "level12.xml", "lvl12.json") {}
};
} // namespace level12continue

// A dog kept up at a checkpoint (on its feet, barking, mid-lunge) comes back so on a continue, and
// its guard goes on from where it was: the level's set-up starting the guard again must not sit
// it back down at its post.
TEST_F(Level12DogContinue, ADogKeptUpComesBackUpWithItsGuard)
{
	Level12Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Dog* dog = find<Dog>("Dog2");
	ASSERT_NE(dog, nullptr);
	dog->setState(new DogBarkStateController());
	const std::map<std::string, Json::Value> saved = saveAtCheckpoint(logic);
	ASSERT_NE(continueLevel(), nullptr);
	dog = find<Dog>("Dog2");
	ASSERT_NE(dog, nullptr);
	EXPECT_EQ(dog->getStateId(), DogStateId::Bark);
	expectSameRecords(saved, levelcontinue::levelRecords(_world->getLevelLogic()),
	                  {dog->getStateKey(), "DogHandler" + dog->getStateKey()});
}
