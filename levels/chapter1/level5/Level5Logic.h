#pragma once

#include "levels/chapter1/common/LighthouseLevelLogic.h"

#include <string>
#include <vector>

class BaseCameraPoint;
class BaseSound;
class Catapult;
class Catcher;
class CatcherMoonsProcessHandler;
class EventBody;
struct InteractionActionState;
class InventoryObject;
class JumpMushroom;
class KeyPlace;
class LanternLight;
class Lever;
class Lighthouse;
class Moon;
class MusicGate;
class MusicMushroomSequenceHandler;
class Pavilion;
class Player;
class SawMotors;
class SawPlatform;
class SpikeWaveController;

// The script of the fifth level: the Other hands the moon catcher its battery and vanishes; the
// key chest, the alcove pavilion, the spike levers and wave, the music gate of the three
// mushrooms, the saws and the catapult lie on the way to the lighthouse that ends the level.
class Level5Logic final : public LighthouseLevelLogic
{
public:
	explicit Level5Logic(BaseLevelWorld* world);
	~Level5Logic() override;

	void setupLevel() override;
	void setupExtra() override;

	// IStateble: the ten flags, always all of them.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	void fixedUpdate(float step) override;

	/// The catcher's hooks: the player's Action on it, an item offered to it, after its action.
	InteractionActionState* beforeCatcherAction();
	InteractionActionState* beforeCatcherItem(InventoryObject* item);
	InteractionActionState* afterCatcherAction();
	void onMusicSequenceSolved();
	void onGatesEventBody();
	void onSpikeLeverOn();
	void onSpikeLeverOff();
	void onSpikeLever2TurnOn();
	void onPavilionSwitchedOn();
	void onKeyPlaceOpened();

	bool isOtherDialogDone() const { return _otherDialog; }
	bool isGateOpened() const { return _gateStatus; }
	bool isKeyPlaceOpened() const { return _keyPlaceOpened; }
	bool isBatteryDialogShown() const { return _isBatteryDialog; }
	bool isKeyPlaceDialogShown() const { return _keyPlaceDialog; }
	bool hasOtherGone() const { return _otherRemoved; }
	CatcherMoonsProcessHandler* getCatcherHandler() const { return _catcherHandler; }
	MusicMushroomSequenceHandler* getMusicHandler() const { return _musicHandler; }
	BaseSound* getMusic() const { return _music; }
	const std::vector<SawMotors*>& getSawMotors() const { return _sawMotors; }
	const std::vector<SawPlatform*>& getSawPlatforms() const { return _sawPlatforms; }

private:
	template <typename T>
	T* findNamed(const std::string& name);
	template <typename T>
	T* findTyped(const std::string& type, int id);
	InventoryObject* findItem(const std::string& name);

	void setupCatcher();
	void setupOther();
	void setupSpikeLevers();
	void setupKeyPlace();
	void setupPavilion();
	void setupSpikeWave();
	void setupMusicMushrooms();
	void setupMusicGate();
	void setupSaws();
	void setupCatapult();
	void startOtherScene();
	void resumeAfterOtherScene();
	void playOtherDialog();
	void showOther();
	void onOtherAction();
	void removeOther();
	void releaseHeldMoon();
	bool isKeyUsed() const;

	BaseSound* _music = nullptr;
	Player* _other = nullptr;
	Catcher* _catcher = nullptr;
	Moon* _moon = nullptr;
	CatcherMoonsProcessHandler* _catcherHandler = nullptr;
	InventoryObject* _battery = nullptr;
	InventoryObject* _catcherKey = nullptr;
	InventoryObject* _pavilionBattery = nullptr;
	KeyPlace* _keyPlace = nullptr;
	Pavilion* _pavilion = nullptr;
	LanternLight* _pavilionLantern = nullptr;
	Lever* _spikeLever = nullptr;
	Lever* _spikeLever2 = nullptr;
	SpikeWaveController* _spikeWave = nullptr;
	MusicMushroomSequenceHandler* _musicHandler = nullptr;
	MusicGate* _musicGate = nullptr;
	EventBody* _gatesEventBody = nullptr;
	std::vector<SawPlatform*> _sawPlatforms;
	std::vector<SawMotors*> _sawMotors;
	Catapult* _catapult = nullptr;
	Lever* _catapultLever = nullptr;
	bool _gateStatus = false;
	bool _isBatteryDialog = false;
	bool _catcherDialog = false;
	bool _catcherReleasedDialog = false;
	bool _keyPlaceOpened = false;
	bool _keyPlaceDialog = false;
	bool _secondM = false;
	bool _firstM = false;
	bool _otherDialog = false;
	bool _onCheckpointEvent = false;
	bool _otherRemoved = false;
	/// From the script's own load (the first record a reload applies) to the next step: the
	/// objects' records are still coming back.
	bool _restoringRecords = false;
};
