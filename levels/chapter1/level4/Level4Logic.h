#pragma once

#include "level/logic/PlanetLevelLogic.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class BaseCameraPoint;
class BaseMoonObject;
class BaseSound;
class ButtonCatcher;
class Catcher;
class CatcherMoonsProcessHandler;
class Doors;
class EventBody;
class JumpMushroom;
class Lever;
class InventoryObject;
class Lighthouse;
class Lightning;
class Lvl4TreehouseLight;
class Moon;
class Player;
class PlayerViewPoint;
class Pusher;
class Wood;
class WoodBarrier;
struct InteractionActionState;

// The script of the fourth level: out of the light again, the first jump mushroom and its music,
// the broken pusher, the tree house whose levers open the mechanic way when thrown in order, and
// the moon way (a battery-fed catcher holds the moon, its button wakes the lightning that breaks
// the wooden barrier), and the lighthouse that ends the level and rewards the way taken first.
class Level4Logic final : public PlanetLevelLogic
{
public:
	explicit Level4Logic(BaseLevelWorld* world);
	~Level4Logic() override;

	void setupLevel() override;

	// IStateble: the two dialog flags, "OtherFadeOut", "CurrentLeverIndex" and "_onCheckpointEvent".
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	/// A tree-house lever (0..2) finished turning on or off.
	void onTreeHouseLeverOn(int lever);
	void onTreeHouseLeverOff(int lever);
	/// The pusher lever's condition: false while the pusher is broken (its dialog once).
	bool canUsePusherLever();
	/// The lighthouse's action: the ending, once.
	void startLighthouseEnding();

	/// The catcher's hooks: the player's action on it, an item offered to it, and what follows a
	/// granted action. Each answers a new state the caller owns.
	InteractionActionState* beforeCatcherAction();
	InteractionActionState* beforeCatcherItem(InventoryObject* item);
	InteractionActionState* afterCatcherAction();
	/// The catcher handler took or let go the moon; the catcher button was pushed while on.
	void onMoonHeld();
	void onMoonReleased();
	void onCatcherButtonPressed();
	/// Lightning broke the wooden barrier.
	void onWoodBarrierCrashed();

	int getCurrentLeverIndex() const { return _currentLeverIndex; }
	bool isMoonWayTaken() const { return _moonWayTaken; }
	bool isMechanicWayTaken() const { return _mechanicWayTaken; }
	bool isPusherDialogShown() const { return _pusherDialogShown; }
	bool hasOtherFadedOut() const { return _otherFadeOut; }
	bool isBatteryDialogShown() const { return _batteryDialogShown; }
	CatcherMoonsProcessHandler* getCatcherHandler() const { return _catcherHandler; }

private:
	template <typename T>
	T* findNamed(const std::string& name);
	template <typename T>
	T* findTyped(const std::string& type, int id);

	void setupPusher();
	void setupCatcher();
	void setupWoodBarrier();
	void setupWoodBarrierParts();
	void setupSleepMushrooms();
	void setupLighthouse();
	void setupOther();
	void setupEventBodies();
	void setupTreeHouse();
	void setupWayBodies();
	void startLightExit();
	void finishIntro();
	void onFirstMushroom();
	void finishFirstMushroom();
	void onAnotherEventBody();
	void startOtherScene();
	bool walkOtherToLighthouse();
	void removeOther();
	void onMoonWayBody();
	void onMechanicWayBody();
	void enterLighthouseLight();
	void giveLightToLighthouse();
	void sendCommand(int id);
	void rampShader(int parameter, float target, float seconds);
	void setShader(int parameter, float value);

	BaseSound* _music = nullptr;
	BaseSound* _otherMusic = nullptr;
	Player* _other = nullptr;
	bool _otherFadeOut = false;
	EventBody* _anotherBody = nullptr;
	Lighthouse* _lighthouse = nullptr;
	BaseCameraPoint* _lighthouseCameraPoint = nullptr;
	EventBody* _firstMushroomBody = nullptr;
	PlayerViewPoint* _mushroomViewPoint = nullptr;
	Pusher* _pusher = nullptr;
	Lever* _pusherLever = nullptr;
	bool _pusherDialogShown = false;
	bool _batteryDialogShown = false;
	Catcher* _catcher = nullptr;
	InventoryObject* _battery = nullptr;
	Moon* _moon = nullptr;
	InventoryObject* _catcherKey = nullptr;
	/// Owned by the logic's handlers once added.
	CatcherMoonsProcessHandler* _catcherHandler = nullptr;
	ButtonCatcher* _catcherButton = nullptr;
	Lightning* _lightning = nullptr;
	WoodBarrier* _woodBarrier = nullptr;
	/// The logs stacked against the barrier, which go when it breaks.
	std::vector<Wood*> _barrierWoods;
	std::array<Lever*, 3> _treeHouseLevers{};
	std::array<Lvl4TreehouseLight*, 3> _shapes{};
	Doors* _doorsA = nullptr;
	Doors* _doorsB = nullptr;
	/// Lever (0..2) to the place it was switched on in this attempt, counted from 1.
	std::map<int, int> _leverOrder;
	int _currentLeverIndex = 0;
	EventBody* _moonWayBody = nullptr;
	EventBody* _mechanicWayBody = nullptr;
	bool _moonWayTaken = false;
	bool _mechanicWayTaken = false;
	std::array<JumpMushroom*, 2> _sleepMushrooms{};
	bool _onCheckpointEvent = false;
	bool _endingStarted = false;
};
