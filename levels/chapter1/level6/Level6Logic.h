#pragma once

#include "level/logic/PlanetLevelLogic.h"

#include <string>
#include <vector>

class BaseCameraPoint;
class BaseSound;
class BatteryPlace;
class BreakableBox;
class ElectroStation;
class Elevator;
class LanternLight;
class Lever;
class Lighthouse;
class MountainDarkness;
class PlayerPlatform;
class SawMotors;
class SawPlatform;
class WorldObject;

// The script of the sixth level, a power puzzle: the elevator runs only while the electro station
// holds all three batteries, the saw battery drives the saws and a lever slows them, the cave
// battery keeps the mountain lit, a lever swings a platform, and the lighthouse ends the level.
class Level6Logic final : public PlanetLevelLogic
{
public:
	explicit Level6Logic(BaseLevelWorld* world);
	~Level6Logic() override;

	void setupLevel() override;

	// IStateble: the level keeps nothing of its own; its objects and the music save themselves.
	ObjectState* save() override { return nullptr; }
	bool load(ObjectState*) override { return false; }

	/// The lighthouse's action: the ending, once.
	void startLighthouseEnding();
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

	void setupLighthouse();
	void setupElevator();
	void setupSaws();
	void setupPlatform();
	void setupMountain();
	void setupElectroStation();
	void setupBox();
	void startLightExit();
	void resumeElevator();
	void setSawSpeed(int status, float speed);
	void enterLighthouseLight();
	void giveLightToLighthouse();
	void sendCommand(int id);
	void rampShader(int parameter, float target, float seconds);
	void setShader(int parameter, float value);

	BaseSound* _music = nullptr;
	Lighthouse* _lighthouse = nullptr;
	BaseCameraPoint* _lighthouseCameraPoint = nullptr;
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
	bool _endingStarted = false;
};
