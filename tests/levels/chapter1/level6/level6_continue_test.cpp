#include "../../LevelContinueSupport.h"

#include "levels/chapter1/level6/Level6Logic.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/batteries/ElectroStation.h"
#include "objects/lifts/Elevator.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/saws/SawMotors.h"
#include "objects/scenery/MountainDarkness.h"
#include "objects/switches/Lever.h"

namespace level6continue
{
constexpr int kLevel6ContinueSawStopped = 3;
constexpr int kLevel6ContinueLeverOn = 1;
constexpr int kLevel6ContinuePlatformAtEnd = 2;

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

// The levers the player threw and the station he filled come back as he left them: the elevator
// still has its power, the saws their slow speed and the platform lies where its lever laid it.
TEST_F(Level6Continue, AFullStationAndThrownLeversStayAsTheyWereThroughAContinue)
{
	Level6Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.5f);
	auto* station = find<ElectroStation>("ElectroStation");
	ASSERT_NE(station, nullptr);
	for (int battery = 0; battery < 3; ++battery)
		ASSERT_TRUE(station->onItemUse());
	for (const char* name : {"ElevatorLever", "SlowSpeedSawLever", "PlatformLever"})
	{
		auto* lever = find<Lever>(name);
		ASSERT_NE(lever, nullptr) << name;
		lever->turnOn();
	}
	_frames.stepSeconds(6.0f);
	ASSERT_EQ(find<Elevator>("Elevator")->platformPosition, Elevator::AtUpper);
	ASSERT_EQ(find<PlayerPlatform>("Platform")->getState(), kLevel6ContinuePlatformAtEnd);

	const auto saved = saveAtCheckpoint(logic);
	Level6Logic* again = continueLevel();
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	expectSameRecords(saved, levelcontinue::levelRecords(again),
	                  {"ElectroStation_", "Elevator_", "Lever_", "Platform_"});
	for (const char* name : {"ElevatorLever", "SlowSpeedSawLever", "PlatformLever"})
		EXPECT_EQ(find<Lever>(name)->getState(), kLevel6ContinueLeverOn) << name;
	for (SawMotors* motor : again->getSawMotors())
		EXPECT_FLOAT_EQ(motor->getSlideSpeed(), 1.0f) << "the slow lever's speed";
	// Still powered: the lever thrown off sends the cabin down, and on again brings it up.
	auto* lever = find<Lever>("ElevatorLever");
	lever->turnOff();
	_frames.stepSeconds(2.0f);
	EXPECT_NE(find<Elevator>("Elevator")->platformPosition, Elevator::HeldByScript);
	EXPECT_EQ(find<Elevator>("Elevator")->getDriveState(), 2) << "powered, the lever sends it down";
}
