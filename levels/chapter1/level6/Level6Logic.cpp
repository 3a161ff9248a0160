/*
 * Wires the level's levers, battery places and electro station to the elevator, saws, platform and
 * cave lights. setupLevel() looks the objects up by name, gives them a starting state on a fresh
 * start or keeps the saved one on a continue, and installs the callbacks that drive the puzzle
 * from then on. The elevator's platformPosition doubles as its power flag: the lever callbacks do
 * nothing while it reads unpowered, and a full station clears that. An object that is not found
 * leaves a null pointer, and the steps that need it are skipped.
 */
#include "levels/chapter1/level6/Level6Logic.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/LevelScriptWords.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/batteries/ElectroStation.h"
#include "objects/batteries/SlotBattery.h"
#include "objects/breakables/BreakableBox.h"
#include "objects/lifts/Elevator.h"
#include "objects/lights/LanternLight.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/saws/SawMotors.h"
#include "objects/saws/SawPlatform.h"
#include "objects/scenery/MountainDarkness.h"
#include "objects/switches/Lever.h"
#include "world/objects/WorldObject.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>

#include <algorithm>

namespace
{
// Each number belongs to one kind of object: 3 is an off lever but also a stopped saw, so these
// constants are not interchangeable.
constexpr int kLevel6Unpowered = Elevator::HeldByScript;
constexpr int kLevel6Powered = 4;
constexpr int kLevel6StationFull = 2;
constexpr int kLevel6LeverOn = 1;
constexpr int kLevel6LeverOff = 3;
constexpr int kLevel6SawStopped = 3;
constexpr int kLevel6SawRunning = 1;
constexpr float kLevel6FastSaw = 4.0f;
constexpr float kLevel6SlowSaw = 1.0f;

void level6Log(const std::string& line)
{
	Logger::getInstance()->log("Level6Logic - " + line);
}
} // namespace

Level6Logic::Level6Logic(BaseLevelWorld* world)
    : LighthouseLevelLogic(world, scriptwords::level6::LIGHTHOUSE_FINISH_DIALOG)
{
}

Level6Logic::~Level6Logic()
{
	// The script owns its music, so the manager has to let go of the sound before it is deleted.
	if (_music)
	{
		_music->stop();
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(_music);
		delete _music;
		_music = nullptr;
	}
}

template <typename T>
T* Level6Logic::findNamed(const std::string& name)
{
	// Null means either missing or of another type; only the second case is logged here.
	WorldObject* object = findNamedObject(name);
	T* found = dynamic_cast<T*>(object);
	if (object && !found)
		level6Log(name + " is not of the kind the script needs: its steps are skipped");
	return found;
}

// ---- set-up and the intro ----

void Level6Logic::setupLevel()
{
	PlanetLevelLogic::setupLevel();
	setupPlayerAppearance();
	setupLighthouse();
	// Has to precede setupElectroStation(), which on a continue writes the power into the elevator
	// found here.
	setupElevator();
	setupSaws();
	setupPlatform();
	setupMountain();
	setupElectroStation();
	restoreDefaultControls();
	setupBox();
	if (SoundManager* sounds = SoundManager::getInstance())
		_music = sounds->playSoundInGroup("LVL6", SoundGroup::Game);
	if (_music)
		if (StateFileStorage* storage = getStateStorage())
			storage->addObject(_music);
	// The save travels inside an act created after all the set-up steps, so it records the objects
	// with their starting states already applied.
	runAct(lightArrivalAct(new SimpleAct([this]() {
		if (StateFileStorage* storage = getStateStorage())
			storage->save();
	})));
}

// ---- the elevator and its power ----

void Level6Logic::setupElevator()
{
	_elevator = findNamed<Elevator>("Elevator");
	// A continue keeps the elevator and its lever as saved; the station's batteries decide its power.
	if (!isContinued())
		cutElevatorPower();
	_elevatorLever = findNamed<Lever>("ElevatorLever");
	if (!_elevatorLever)
		return;
	if (!isContinued())
		_elevatorLever->setOff();
	// Installed after the reset above, so nothing setOff() does at once can reach these callbacks.
	_elevatorLever->onTurnedOn = [this]() { onElevatorLeverOn(); };
	_elevatorLever->onTurnedOff = [this]() { onElevatorLeverOff(); };
}

void Level6Logic::onElevatorLeverOn()
{
	// A turn without power is not lost: the lever keeps its new state, and resumeElevator() acts
	// on it when the station fills.
	if (!_elevator || _elevator->platformPosition == kLevel6Unpowered)
		return;
	_elevator->platformPosition = Elevator::Travelling;
	_elevator->moveToUpperLimit();
}

void Level6Logic::onElevatorLeverOff()
{
	if (!_elevator || _elevator->platformPosition == kLevel6Unpowered)
		return;
	_elevator->platformPosition = Elevator::Travelling;
	_elevator->moveToLowerLimit();
}

void Level6Logic::setupElectroStation()
{
	_electroStation = findNamed<ElectroStation>("ElectroStation");
	if (!_electroStation)
		return;
	_electroStation->onChanged = [this]() { cutElevatorPower(); };
	_electroStation->onCharged = [this]() { onStationFull(); };
	// A station saved full still powers the elevator after a continue, wherever it was going.
	if (isContinued() && _elevator && _electroStation->getState() == kLevel6StationFull)
		_elevator->platformPosition = kLevel6Powered;
}

void Level6Logic::cutElevatorPower()
{
	// Losing power does not freeze the elevator where it is: it is sent to its lower limit, and
	// the unpowered mark makes later lever turns do nothing.
	if (!_elevator)
		return;
	_elevator->platformPosition = kLevel6Unpowered;
	if (BaseSound* engine = _elevator->getEngineSound())
		engine->setParameterValue("progression", 1.0f);
	_elevator->moveToLowerLimit();
}

void Level6Logic::onStationFull()
{
	// The unpowered mark has to be replaced first, because resumeElevator() refuses to move an
	// elevator that still carries it.
	if (_elevator)
		_elevator->platformPosition = kLevel6Powered;
	resumeElevator();
}

// Brings the elevator in line with its lever once power is back: on sends it up, off sends it
// down, and one already at that end stays. A missing lever counts as off.
void Level6Logic::resumeElevator()
{
	if (!_elevator || !_electroStation || _electroStation->getState() != kLevel6StationFull)
		return;
	// A lever still turning moves nothing here: its own callback does when it has turned.
	const int lever = _elevatorLever ? _elevatorLever->getState() : kLevel6LeverOff;
	int& position = _elevator->platformPosition;
	if (lever == kLevel6LeverOn && position != Elevator::AtUpper && position != kLevel6Unpowered)
	{
		position = Elevator::Travelling;
		_elevator->moveToUpperLimit();
	}
	if (lever == kLevel6LeverOff && position != Elevator::AtLower && position != kLevel6Unpowered)
	{
		position = Elevator::Travelling;
		_elevator->moveToLowerLimit();
	}
}

// ---- the saws ----

void Level6Logic::setupSaws()
{
	_sawMotors.clear();
	_sawPlatforms.clear();
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
	{
		for (WorldObject* object : content->findObjectsByName("SawMotor"))
			if (auto* motor = dynamic_cast<SawMotors*>(object))
				_sawMotors.push_back(motor);
		for (WorldObject* object : content->findObjectsByName("SawPlatform"))
			if (auto* platform = dynamic_cast<SawPlatform*>(object))
				_sawPlatforms.push_back(platform);
	}
	// A platform without a motor of its own keeps still rather than reading past the motors.
	if (_sawMotors.size() < _sawPlatforms.size())
		level6Log("fewer saw motors than saw platforms: " + std::to_string(_sawPlatforms.size() - _sawMotors.size()) +
		          " platforms get none");
	// Motors and platforms pair up by their order in the content. With two motors and three
	// platforms the third platform gets none; with three motors and two platforms the third motor
	// leaves the list, so no later start, stop or speed change reaches it.
	_sawMotors.resize(std::min(_sawMotors.size(), _sawPlatforms.size()));
	for (size_t i = 0; i < _sawMotors.size(); ++i)
	{
		_sawPlatforms[i]->setMotors(_sawMotors[i]);
		// A continue keeps the saws running or stopped as they were saved.
		if (!isContinued())
			_sawMotors[i]->start();
	}
	// A continue keeps the speed the slow lever chose.
	if (!isContinued())
		setSawSpeed(0, kLevel6FastSaw);

	_sawBatteryPlace = findNamed<BatteryPlace>("SawBatteryPlace");
	if (_sawBatteryPlace)
	{
		_sawBatteryPlace->setSlot(findNamed<SlotBattery>("SawSlotBattery"));
		// A continue keeps the battery where the player left it.
		_sawBatteryPlace->setHasBattery(!isContinued() || _sawBatteryPlace->hasBattery());
		// Nothing starts the saws from here on a fresh start: they were started above, which
		// agrees with the battery being set in place.
		_sawBatteryPlace->onInserted = [this]() { startSaws(); };
		_sawBatteryPlace->onRemoved = [this]() { stopSaws(); };
	}
	_slowSawLever = findNamed<Lever>("SlowSpeedSawLever");
	if (!_slowSawLever)
		return;
	if (!isContinued())
		_slowSawLever->setOff();
	_slowSawLever->onTurnedOn = [this]() { setSawsSlow(); };
	_slowSawLever->onTurnedOff = [this]() { setSawsFast(); };
}

void Level6Logic::startSaws()
{
	for (SawMotors* motor : _sawMotors)
		motor->start();
}

void Level6Logic::stopSaws()
{
	for (SawMotors* motor : _sawMotors)
		motor->stop();
}

void Level6Logic::setSawsSlow()
{
	setSawSpeed(1, kLevel6SlowSaw);
}

void Level6Logic::setSawsFast()
{
	setSawSpeed(0, kLevel6FastSaw);
}

// Applies to every paired motor. The stored speed is positive and the joint's sign follows the
// motor's state: at speed 4 a motor in state 1 gets -4, one in another moving state gets +4, and
// one in state 3 is left alone.
void Level6Logic::setSawSpeed(int status, float speed)
{
	// A stopped saw keeps the speed for its next start and does not move now.
	for (SawMotors* motor : _sawMotors)
	{
		motor->setSlideSpeedStatus(status);
		motor->setSlideSpeed(speed);
		if (motor->getState() != kLevel6SawStopped && motor->getSlideJoint())
			motor->getSlideJoint()->SetMotorSpeed(motor->getState() == kLevel6SawRunning ? -speed : speed);
	}
}

// ---- the platform, the mountain and the box ----

void Level6Logic::setupPlatform()
{
	_platform = findNamed<PlayerPlatform>("Platform");
	// Resting at its end, then sent home to its start; a continue keeps it as saved.
	if (_platform && !isContinued())
	{
		_platform->onReachedEnd();
		_platform->moveToStart();
	}
	_platformLever = findNamed<Lever>("PlatformLever");
	if (!_platformLever)
		return;
	if (!isContinued())
		_platformLever->setOff();
	// The lever works even if no platform was found; the pointer is tested at each turn.
	_platformLever->onTurnedOn = [this]() {
		if (_platform)
			_platform->moveToEnd();
	};
	_platformLever->onTurnedOff = [this]() {
		if (_platform)
			_platform->moveToStart();
	};
}

void Level6Logic::setupMountain()
{
	_mountainDarkness = findNamed<MountainDarkness>("MountainDarkness");
	// The lanterns must be collected before the mountain is lit or darkened below, since both
	// loops run over this list.
	_lanterns.clear();
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
		for (WorldObject* object : content->findObjectsByName("LanternLight"))
			if (auto* lantern = dynamic_cast<LanternLight*>(object))
				_lanterns.push_back(lantern);
	_caveBatteryPlace = findNamed<BatteryPlace>("CaveBatteryPlace");
	if (!_caveBatteryPlace)
	{
		// With no battery place nothing could ever light the mountain, so it is lit once and stays
		// that way.
		lightMountain();
		return;
	}
	_caveBatteryPlace->setSlot(findNamed<SlotBattery>("CaveSlotBattery"));
	// A continue keeps the battery where the player left it, and the mountain lit or dark with it.
	_caveBatteryPlace->setHasBattery(!isContinued() || _caveBatteryPlace->hasBattery());
	if (_caveBatteryPlace->hasBattery())
		lightMountain();
	else
		darkenMountain();
	// The callbacks handle later changes only; the current state was applied directly above.
	_caveBatteryPlace->onInserted = [this]() { lightMountain(); };
	_caveBatteryPlace->onRemoved = [this]() { darkenMountain(); };
}

void Level6Logic::lightMountain()
{
	if (_mountainDarkness)
	{
		if (engine::Node* node = _mountainDarkness->getMainNode())
			node->runAction(engine::FadeOut::create(1.0f));
		// The flag flips at once, while the fade itself takes one second.
		_mountainDarkness->isShown = false;
	}
	for (LanternLight* lantern : _lanterns)
		lantern->start();
}

void Level6Logic::darkenMountain()
{
	if (_mountainDarkness)
	{
		if (engine::Node* node = _mountainDarkness->getMainNode())
			node->runAction(engine::FadeIn::create(1.0f));
		_mountainDarkness->isShown = true;
	}
	for (LanternLight* lantern : _lanterns)
		lantern->stop();
}

void Level6Logic::setupBox()
{
	// Without it the breakable box switches nothing off.
	WorldObject* testBox = findNamedObject("TestBox");
	// The spelling is the lookup key and has to match the object's name in the content. The test
	// box is looked up once and captured, so it must still exist when the box breaks.
	auto* box = findNamed<BreakableBox>("BreacableBox");
	if (box)
		box->onBroken = [this, testBox](BreakableBox*) { onBoxBroken(testBox); };
}

void Level6Logic::onBoxBroken(WorldObject* testBox)
{
	if (!testBox)
		return;
	// Disabled bodies stay in the world but no longer collide or move. Box2D does not allow
	// SetEnabled() during a world step, so this must not run from inside a contact callback.
	for (const auto& entry : testBox->getBodyPropertiesMap())
		if (entry.first)
			entry.first->SetEnabled(false);
}
