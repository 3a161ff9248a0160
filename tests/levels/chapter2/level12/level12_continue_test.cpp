#include "../../SawContinueSupport.h"

#include "levels/chapter2/level12/Level12Logic.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogBarkStateController.h"
#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessEvent.h"
#include "creatures/headless/HeadlessHandler.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "creatures/headlessfast/HeadlessFastEvent.h"
#include "creatures/headlessfast/HeadlessFastHandler.h"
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

	/// The running guard of that creature's key.
	template <typename Guard>
	Guard* guardOf(const std::string& key) const
	{
		for (LogicHandler* handler : _world->getLevelLogic()->getRunningHandlers())
			if (auto* guard = dynamic_cast<Guard*>(handler))
				if (guard->getStateKey().size() > key.size() &&
				    guard->getStateKey().compare(guard->getStateKey().size() - key.size(), key.size(), key) == 0)
					return guard;
		return nullptr;
	}
};
using Level12HeadlessContinue = Level12DogContinue;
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

// A headless kept on its feet and following the hero at a checkpoint comes back so on a continue,
// slow and fast alike: the level's set-up starting its guard again must not sit it back down
// asleep.
TEST_F(Level12HeadlessContinue, AHeadlessKeptUpComesBackUpWithItsGuard)
{
	Level12Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* slow = find<Headless>("Headless2");
	auto* fast = find<HeadlessFast>("HeadlessFast1");
	ASSERT_TRUE(slow && fast);
	ASSERT_EQ(slow->getStateId(), HeadlessStateId::Sit) << "it waits sitting";
	ASSERT_EQ(fast->getStateId(), HeadlessFastStateId::Sit);
	auto* slowGuard = guardOf<HeadlessHandler>(slow->getStateKey());
	auto* fastGuard = guardOf<HeadlessFastHandler>(fast->getStateKey());
	ASSERT_TRUE(slowGuard && fastGuard);
	slow->setStandingState();
	slowGuard->setBehaviourState(HeadlessHandler::Follow);
	fast->setStandingState();
	fastGuard->setBehaviourState(HeadlessFastHandler::Follow);
	const std::map<std::string, Json::Value> saved = saveAtCheckpoint(logic);

	ASSERT_NE(continueLevel(), nullptr);
	slow = find<Headless>("Headless2");
	fast = find<HeadlessFast>("HeadlessFast1");
	ASSERT_TRUE(slow && fast);
	EXPECT_EQ(slow->getStateId(), HeadlessStateId::Standing);
	EXPECT_EQ(fast->getStateId(), HeadlessFastStateId::Standing);
	slowGuard = guardOf<HeadlessHandler>(slow->getStateKey());
	fastGuard = guardOf<HeadlessFastHandler>(fast->getStateKey());
	ASSERT_TRUE(slowGuard && fastGuard);
	EXPECT_EQ(slowGuard->getBehaviourState(), HeadlessHandler::Follow);
	EXPECT_EQ(fastGuard->getBehaviourState(), HeadlessFastHandler::Follow);
	expectSameRecords(saved, levelcontinue::levelRecords(_world->getLevelLogic()),
	                  {slow->getStateKey(), fast->getStateKey(), "Handler" + slow->getStateKey(),
	                   "HeadlessFastHandler" + fast->getStateKey()});
}
