#pragma once

#include "level/logic/PlanetLevelLogic.h"
#include "objects/lights/LanternLightAction.h"

#include <string>

class BaseCameraPoint;
class BaseSound;
class Candle;
class Cannon;
class ControllerVibration;
class CustomAct;
class CustomStateController;
class DialogEventBody;
class DryRose;
class EventBody;
class Gate;
class InteractionInventoryObject;
class InventoryObject;
class Level1ChairIntro;
class Lighthouse;
class MusicMachine;
class PlayerViewPoint;
class PowerSwitcher;
class SimpleWire;
class SoundPlace;
class WorldObject;

// The script of the first level: the opening in the armchair, the house, the park, the dry rose,
// the cannon, the crow and the dry tree from which the lighthouse rises and ends the level.
class Level1Logic final : public PlanetLevelLogic
{
public:
	explicit Level1Logic(BaseLevelWorld* world);
	~Level1Logic() override;

	void setupLevel() override;

	// IStateble: the four one-time flags.
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	bool isCheckPointReached() const { return _checkPoint; }
	bool isKeyAreaActive() const { return _keyAreaActive; }
	bool hasCrowFlown() const { return _crowFly; }
	bool isTelescopeDialogShown() const { return _telescopeDialog; }
	/// The house's lanterns (ids 1 to 4), lit by the power switch.
	const LanternLightAction& getHouseLanterns() const { return _houseLanterns; }
	/// The lanterns along the way (ids 5 to 12), lit from the start.
	const LanternLightAction& getWayLanterns() const { return _wayLanterns; }
	int getGrayState() const { return _grayState; }

	/// The lighthouse ending's last step, reachable on its own for tests and the debug keys.
	void finishLevel();

private:
	/// The object of that name as T, or null with one log line when it is missing or of another kind.
	template <typename T>
	T* findNamed(const std::string& name);

	void setupCannon();
	void setupGates();
	void setupDryRose();
	void setupLanternsAndPower();
	void setupDialogBodies();
	void setupGrayScaleAndDryTree();
	void setupLighthouse();
	void setupPark();
	void setupKeyArea();
	void setupSounds();
	void setupCrow();
	void setupCheckPoint();
	void setupTelescope();

	void runOpening();
	void onChairStoodUp();
	void runDryRoseDialog();
	void runDryTreeScene();
	void runTreeFall();
	void runLighthouseEnding();
	void onTreeFall();
	void onLighthouseHorn();

	CustomAct* makeWalkTo(WorldObject* target, bool stopFirst);
	CustomStateController* makeShakingState();
	void setControls(int mode);
	void sendCommand(int id, float* argument);
	void rampShader(int parameter, float target, float seconds);
	void setViewPointActive(PlayerViewPoint* point, bool active);
	static void startSound(BaseSound* sound);
	static void stopSound(BaseSound* sound);
	/// Stops the place's tree and keeps it stopped: an active place starts it again while the
	/// listener stands inside.
	static void silencePlace(SoundPlace* place);

	InteractionInventoryObject* _gatesActionBody = nullptr;
	BaseSound* _hornSound = nullptr;
	DryRose* _dryRose = nullptr;
	Level1ChairIntro* _chair = nullptr;
	InventoryObject* _bucket = nullptr;
	InventoryObject* _key = nullptr;
	Gate* _gateExit = nullptr;
	Lighthouse* _lighthouse = nullptr;
	DialogEventBody* _bucketDialogBody = nullptr;
	DialogEventBody* _roseInventoryDialogBody = nullptr;
	DialogEventBody* _exitParkDialogBody = nullptr;
	DialogEventBody* _inventoryDialogBody = nullptr;
	DialogEventBody* _inventoryDialogBody2 = nullptr;
	DialogEventBody* _gatesDialogBody = nullptr;
	EventBody* _nearDryTreeBody = nullptr;
	EventBody* _dryTreeBody = nullptr;
	EventBody* _grayScaleStart = nullptr;
	EventBody* _grayScaleEnd = nullptr;
	Cannon* _cannon = nullptr;
	InventoryObject* _rocket = nullptr;
	InteractionInventoryObject* _rocketActionBody = nullptr;
	InteractionInventoryObject* _cannonActionBody = nullptr;
	BaseCameraPoint* _cannonCameraPoint = nullptr;
	int _grayState = 0;
	BaseSound* _houseSound = nullptr;
	BaseSound* _houseSound2 = nullptr;
	BaseSound* _dryTreeSound = nullptr;
	MusicMachine* _musicMachine = nullptr;
	PlayerViewPoint* _keyViewPoint = nullptr;
	WorldObject* _treeViewPosition = nullptr;
	bool _keyAreaActive = true;
	PlayerViewPoint* _dryTreeViewPoint = nullptr;
	ControllerVibration* _lighthouseVibration = nullptr;
	PlayerViewPoint* _dryRoseViewPoint = nullptr;
	SoundPlace* _cryAmbiencePlace = nullptr;
	BaseSound* _logoSound = nullptr;
	WorldObject* _lighthouseLantern = nullptr;
	BaseCameraPoint* _lighthouseCameraPoint = nullptr;
	EventBody* _nearDryRoseBody = nullptr;
	EventBody* _checkPointBody = nullptr;
	Candle* _crowCandle = nullptr;
	bool _checkPoint = false;
	bool _crowFly = false;
	bool _telescopeDialog = false;
	LanternLightAction _houseLanterns;
	LanternLightAction _wayLanterns;
	PowerSwitcher* _powerSwitcher = nullptr;
	SimpleWire* _wire = nullptr;
	SimpleWire* _wire2 = nullptr;
};
