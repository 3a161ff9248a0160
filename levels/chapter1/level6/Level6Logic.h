#pragma once

#include "levels/chapter1/common/LighthouseLevelLogic.h"

#include <string>
#include <vector>

class BaseSound;
class BatteryPlace;
class BreakableBox;
class ElectroStation;
class Elevator;
class LanternLight;
class Lever;
class MountainDarkness;
class PlayerPlatform;
class SawMotors;
class SawPlatform;
class WorldObject;

// The script of the sixth level, a power puzzle: the elevator runs only while the electro station
// holds all three batteries, the saw battery drives the saws and a lever slows them, the cave
// battery keeps the mountain lit, a lever swings a platform, and the lighthouse ends the level.
class Level6Logic final : public LighthouseLevelLogic
{
public:
	explicit Level6Logic(BaseLevelWorld* world);
	~Level6Logic() override;

	void setupLevel() override;

	// IStateble: the level keeps nothing of its own; its objects and the music save themselves.
	ObjectState* save() override { return nullptr; }
	bool load(ObjectState*) override { return false; }

	void onElevatorLeverOn();
	void onElevatorLeverOff();
	void startSaws();
	void stopSaws();
	void setSawsSlow();
	void setSawsFast();
	void lightMountain();
	void darkenMountain();
	/// The station lost a battery (or gained one short of full): the elevator loses its power.
	void cutElevatorPower();
	void onStationFull();
	void onBoxBroken(WorldObject* testBox);

	BaseSound* getMusic() const { return _music; }
	const std::vector<SawMotors*>& getSawMotors() const { return _sawMotors; }
	const std::vector<SawPlatform*>& getSawPlatforms() const { return _sawPlatforms; }

private:
	template <typename T>
	T* findNamed(const std::string& name);

	void setupElevator();
	void setupSaws();
	void setupPlatform();
	void setupMountain();
	void setupElectroStation();
	void setupBox();
	void resumeElevator();
	void setSawSpeed(int status, float speed);

	BaseSound* _music = nullptr;
	PlayerPlatform* _platform = nullptr;
	Lever* _platformLever = nullptr;
	Elevator* _elevator = nullptr;
	Lever* _elevatorLever = nullptr;
	std::vector<SawPlatform*> _sawPlatforms;
	std::vector<SawMotors*> _sawMotors;
	BatteryPlace* _sawBatteryPlace = nullptr;
	Lever* _slowSawLever = nullptr;
	BatteryPlace* _caveBatteryPlace = nullptr;
	MountainDarkness* _mountainDarkness = nullptr;
	std::vector<LanternLight*> _lanterns;
	ElectroStation* _electroStation = nullptr;
};
