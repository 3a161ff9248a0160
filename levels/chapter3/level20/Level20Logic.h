/*
 * Declares the controller of level 20, which looks up the level's objects, wires them together in
 * a series of set-up steps and holds the state shared between its callbacks. The public handlers
 * take what happens in the world, such as the arena being entered, a button pressed or a coin
 * paid. The private steps shut and open the arena, spawn three waves and place the reward. Each
 * wave, the arena's end and the death watch is held as an act pointer, and a non-null pointer
 * counts as running. The number puzzle's result and nine creature flags make up the saved state.
 */
#pragma once

#include "level/logic/ThirdChapterPlanetLevelLogic.h"

#include <box2d/b2_fixture.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough for these types because the class refers to them through
// pointers; b2Filter is stored by value, so its header has to be included in full.
class Arena;
class ArenaDoor;
class BaseAct;
class BaseCameraPoint;
class BaseSound;
class BatteryPlace;
class Bell;
class Boat;
class Button;
class Cage;
class DamageInfo;
class Dog;
class DogHandler;
class Door;
class EventBody;
class FerrisWheel;
class Garland;
class GearDoor;
class Headless;
class HeadlessFast;
class HeadlessFastHandler;
class HeadlessHandler;
class HousePiles;
struct InteractionActionState;
class InventoryObject;
class LanternLightAction;
class Lever;
class NumberGuy;
class NumberPannel;
class PitDark;
class PowerCage;
class Sea;
class SpineInventoryObject;
class SpriteInventoryObject;
class SwitcherCoin;
class WorldObject;

/// Level 20: the arena and its three waves, the battery and the number code that pays the boat,
/// the light core for the power cages, the spider gate and the cave door.
class Level20Logic final : public ThirdChapterPlanetLevelLogic
{
public:
	static constexpr int kAchievementArenaTrip = 25;
	static constexpr int kAchievementLostHead = 26;

	explicit Level20Logic(BaseLevelWorld* world);
	// Must be defined where LanternLightAction is a complete type, because destroying the
	// unique_ptr member deletes the action; an inline default would fail wherever just the forward
	// declaration is visible.
	~Level20Logic() override;
	// A copy would leave two logics steering the same acts and creatures through their raw
	// pointers.
	Level20Logic(const Level20Logic&) = delete;
	Level20Logic& operator=(const Level20Logic&) = delete;

	void setupLevel() override;
	void finishLevel() override;

	// "_numbersWin" and the nine creature flags; a load before the set-up keeps the flags for it.
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	void onArenaEntered();
	void shakeCamera(float seconds);
	void onBatteryInserted();
	void onBatteryRemoved();
	void onButtonPressed(int panel);
	bool checkNumbers();
	void onCoinPaid();
	void onNumberGuyRepaired();
	void onSpiderBellHit(DamageInfo* damage);
	void onBellOnBoxHit();
	InteractionActionState* onValvesItem(InventoryObject* item);

	bool isNumbersWin() const { return _numbersWin; }
	/// The running arena sequences and the death watch, for the tests' eyes.
	bool isArenaWaveRunning() const { return _wave1Act || _wave2Act || _wave3Act || _arenaEndAct; }
	// Judges by the pointer alone, so the member has to be nulled when its act ends, or the watch
	// would still count as running.
	bool isDeathWatchRunning() const { return _playerDeathWatchAct != nullptr; }
	int currentWave() const;

private:
	template <typename T>
	T* findNamed(const std::string& name);
	void registerState(IStateble* object);

	void setupNumberPuzzle();
	void setupBatteryPlace();
	void setupBoat();
	void setupArena();
	void setupSpiderGate();
	void setupPowerCages();
	void setupCave();
	void setupNumberGuy();
	void setupFourthFastHeadless();
	void setupArmorMonster();

	void setupArenaDogs();
	void setupArenaHeadless();
	void setupArenaHeadlessFast();
	// The flag comes by reference, so one method can serve each of the nine death flags.
	void markDead(bool& flag, WorldObject* creature);
	void applyCreatureFilters();

	void closeArena();
	void openArena();
	void runArenaWave1();
	void runArenaWave2();
	void runArenaWave3();
	void runArenaEnd();
	void placeArenaReward();
	void startCageEffects();
	void stopCageEffects();
	void curtainOff(Cage* cage);
	void openCage(Cage* cage);
	void openCages();
	void closeCages();
	void place(WorldObject* creature, WorldObject* position, bool facingRight);
	void spawnWave1();
	void spawnWave2();
	void spawnWave3();
	void releaseCreature(int kind, int number);
	bool isHeadlessDead(int number) const;
	bool isHeadlessFastDead(int number) const;
	bool isDogDying(int number) const;
	BaseAct* runWave(BaseAct* act);
	// The pointer comes by reference so that the member itself can be nulled, which is what the
	// two running checks above depend on.
	void dropAct(BaseAct*& act);
	void raiseAlarmAt(WorldObject* bell);
	void blankPanels();

	SwitcherCoin* _switcherCoin = nullptr;
	Boat* _boat = nullptr;
	Sea* _sea = nullptr;
	BatteryPlace* _batteryPlace = nullptr;
	Garland* _garland = nullptr;
	PitDark* _pitDark = nullptr;
	std::vector<WorldObject*> _lanternLights;
	// The one smart pointer in the class: it frees its action by itself, while the raw pointers
	// around it free nothing on their own.
	std::unique_ptr<LanternLightAction> _lanternLightAction;
	// The empty braces set the three entries to null; without them they would be indeterminate
	// until assigned.
	std::array<NumberPannel*, 3> _numberPannels{};
	std::array<Button*, 3> _buttons{};
	SpriteInventoryObject* _powerCageKey = nullptr;
	SpineInventoryObject* _lightCore = nullptr;
	SpriteInventoryObject* _coin = nullptr;
	// Saved under the key of the same name, so a solved puzzle survives a reload.
	bool _numbersWin = false;
	Lever* _numberLever = nullptr;
	BaseAct* _playerDeathWatchAct = nullptr;
	// One non-null pointer among the three waves and _arenaEndAct is enough for isArenaWaveRunning
	// to return true.
	BaseAct* _wave1Act = nullptr;
	BaseAct* _wave2Act = nullptr;
	BaseAct* _wave3Act = nullptr;
	BaseAct* _arenaEndAct = nullptr;
	BaseSound* _doorCreakSound = nullptr;
	BaseSound* _doorCloseSound = nullptr;
	BaseSound* _applauseShortSound = nullptr;
	BaseSound* _applauseLongSound = nullptr;
	BaseSound* _crowdBooSound = nullptr;
	BaseCameraPoint* _arenaCameraPoint = nullptr;
	Arena* _arena = nullptr;
	ArenaDoor* _doorLeft = nullptr;
	ArenaDoor* _doorRight = nullptr;
	EventBody* _arenaEvent = nullptr;
	Cage* _cageLeft = nullptr;
	Cage* _cageRight = nullptr;
	std::array<Dog*, 3> _dogs{};
	std::array<DogHandler*, 3> _dogHandlers{};
	std::array<Headless*, 3> _headless{};
	std::array<HeadlessHandler*, 3> _headlessHandlers{};
	std::array<HeadlessFast*, 3> _headlessFast{};
	std::array<HeadlessFastHandler*, 3> _headlessFastHandlers{};
	std::array<WorldObject*, 3> _enemyPositionsLeft{};
	std::array<WorldObject*, 3> _enemyPositionsRight{};
	Bell* _spiderBell = nullptr;
	Bell* _bellOnBox = nullptr;
	FerrisWheel* _ferrisWheelPlatform = nullptr;
	PowerCage* _powerCageValves = nullptr;
	PowerCage* _powerCageFerrisWheel = nullptr;
	PowerCage* _powerCageHouse = nullptr;
	Lever* _leverHouse = nullptr;
	HousePiles* _housePiles = nullptr;
	WorldObject* _lanternCrow = nullptr;
	Lever* _caveLever = nullptr;
	GearDoor* _gearDoor = nullptr;
	Door* _caveDoor = nullptr;
	NumberGuy* _numberGuy = nullptr;
	// A default b2Filter has category 0x0001, mask 0xFFFF and group 0, so until these are given
	// values they stand for ordinary collisions, not for a dead or living creature.
	b2Filter _deadFilter;
	b2Filter _dogAliveFilter;
	b2Filter _headlessAliveFilter;
	b2Filter _headlessFastAliveFilter;
	// Kept apart from the creature objects, so a load can fill the nine flags before the creatures
	// have been found; _arenaReady tells the two cases apart.
	bool _dog1Dead = false;
	bool _dog2Dead = false;
	bool _dog3Dead = false;
	bool _headlees1Dead = false;
	bool _headlees2Dead = false;
	bool _headlees3Dead = false;
	bool _headlees1FastDead = false;
	bool _headlees2FastDead = false;
	bool _headlees3FastDead = false;

	// Set once the arena's creatures are found: loads before that keep only the flags.
	bool _arenaReady = false;
	// Holds plain pointers by object name; clearing the map destroys no world object.
	std::map<std::string, WorldObject*> _named;
};
