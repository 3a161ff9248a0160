#include "../../LevelContinueSupport.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStandingStateController.h"
#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessEvent.h"
#include "levels/chapter3/level20/Level20Logic.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/doors/Gate.h"
#include "objects/receivers/PowerCage.h"
#include "player/InventoryObject.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/TypedDamageInfo.h"
#include "world/objects/behaviours/InteractionActionState.h"

#include <memory>

namespace level20continue
{
constexpr int kLevel20ContinueGateOpened = 5;
/// The damage type of a spider's bite on the spider bell.
constexpr int kLevel20ContinueSpiderBite = 16;

class Level20Continue : public levelcontinue::LevelContinueFixture<Level20Logic>
{
protected:
	Level20Continue() : LevelContinueFixture(19, "level20.xml", "lvl20.json") {}

	/// The spider bell bitten once for every eye of its lock, each bite of its own strength.
	void openSpiderGate(Level20Logic* logic)
	{
		const size_t eyes = _world->getWorldContent()->findObjectsByName("SpiderEyeLock").size();
		for (size_t i = 0; i < eyes; ++i)
		{
			TypedDamageInfo bite(kLevel20ContinueSpiderBite, 1.0f + static_cast<float>(i));
			logic->onSpiderBellHit(&bite);
			_frames.step();
		}
		_frames.stepSeconds(4.0f);
	}

	/// A killing blow of the shovel, as the player's swing deals it.
	static void kill(DamageableEntity* creature, int serial)
	{
		PlayerAttackDamageInfo blow(nullptr, 0, serial);
		blow.damage = 100.0f;
		creature->takeDamage(&blow);
	}
};
} // namespace level20continue

using namespace level20continue;

// The set-up empties the battery place, shuts the spider gate and locks the valve cage, and the
// arena's handlers stand their creatures up at their start: a continue puts all of it back.
TEST_F(Level20Continue, AContinueBringsTheLevelBackAsItWasSaved)
{
	Level20Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(1.0f);

	auto* battery = find<BatteryPlace>("BatteryPlace");
	ASSERT_NE(battery, nullptr);
	battery->setHasBattery(true);
	openSpiderGate(logic);
	auto* gate = find<Gate>("SpiderGate");
	ASSERT_NE(gate, nullptr);
	EXPECT_EQ(gate->getState(), kLevel20ContinueGateOpened);
	auto* valves = find<PowerCage>("PowerCageValves");
	ASSERT_NE(valves, nullptr);
	const int lockedValves = valves->getState();
	// The answer is the caller's to free.
	std::unique_ptr<InteractionActionState> answer(logic->onValvesItem(find<InventoryObject>("PowerCageKey")));
	EXPECT_NE(valves->getState(), lockedValves) << "the key opens the valve cage";

	auto* dog = find<Dog>("Dog1");
	auto* headless = find<Headless>("Headless1");
	ASSERT_NE(dog, nullptr);
	ASSERT_NE(headless, nullptr);
	dog->setState(new DogStandingStateController());
	headless->setStandingState();
	_frames.stepSeconds(1.0f);
	kill(dog, 101);
	kill(headless, 102);
	_frames.stepSeconds(2.0f);
	ASSERT_TRUE(dog->isDying());
	ASSERT_EQ(headless->getStateId(), HeadlessStateId::Dead);

	const auto saved = saveAtCheckpoint(logic);
	Level20Logic* again = continueLevel();
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	expectSameRecords(saved, levelcontinue::levelRecords(again),
	                  {"BatteryPlace_", "Gate_", "PowerCage_", "Dog_", "Headless_", "DogHandler", "HandlerHeadless_"});
	EXPECT_TRUE(find<BatteryPlace>("BatteryPlace")->hasBattery());
	EXPECT_EQ(find<Gate>("SpiderGate")->getState(), kLevel20ContinueGateOpened);
	EXPECT_TRUE(find<Dog>("Dog1")->isDying());
	EXPECT_EQ(find<Headless>("Headless1")->getStateId(), HeadlessStateId::Dead);
}
