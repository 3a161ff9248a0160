#include "../../LevelContinueSupport.h"

#include "levels/chapter1/level6/Level6Logic.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/saws/SawMotors.h"
#include "objects/scenery/MountainDarkness.h"

namespace level6continue
{
constexpr int kLevel6ContinueSawStopped = 3;

class Level6Continue : public levelcontinue::LevelContinueFixture<Level6Logic>
{
protected:
	Level6Continue() : LevelContinueFixture(5, "level6.xml", "lvl6.json") {}
};
} // namespace level6continue

using namespace level6continue;

// The set-up puts a battery in both places; a continue must leave them as the player left them.
TEST_F(Level6Continue, BatteriesTakenOutStayOutThroughAContinue)
{
	Level6Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// The arrival out of the light is over and has saved once.
	_frames.stepSeconds(4.5f);
	for (const char* name : {"SawBatteryPlace", "CaveBatteryPlace"})
	{
		auto* place = find<BatteryPlace>(name);
		ASSERT_NE(place, nullptr) << name;
		place->setHasBattery(false);
	}
	_frames.stepSeconds(1.0f);

	const auto saved = saveAtCheckpoint(logic);
	Level6Logic* again = continueLevel();
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	expectSameRecords(saved, levelcontinue::levelRecords(again), {"BatteryPlace_", "SawMotor_"});
	EXPECT_FALSE(find<BatteryPlace>("SawBatteryPlace")->hasBattery());
	EXPECT_FALSE(find<BatteryPlace>("CaveBatteryPlace")->hasBattery());
	for (SawMotors* motor : again->getSawMotors())
		EXPECT_EQ(motor->getState(), kLevel6ContinueSawStopped) << "no battery, no saws";
	EXPECT_TRUE(find<MountainDarkness>("MountainDarkness")->isShown) << "no battery, no light on the mountain";
}
