#pragma once

#include "level/logic/TwoChapterPlanetLevelLogic.h"
#include "levels/tools/EyeLockGateOpener.h"
#include "levels/tools/SequenceMatcher.h"

#include <array>
#include <memory>
#include <string>

class BaseCameraPoint;
class BaseSound;
class CommonDamager;
class Bell;
class BreakableBarrier;
class BrokenLighthouse;
class ChestPile;
class Corpse;
class Doors;
class EventBody;
class EyeLockGates;
class Gate;
class InventoryObject;
class KeyPlace;
class LanternLight;
class Lever;
class SoundPlace;
class TimeIncreaser;

// The script of the first level of chapter 2: the hero wakes by a broken lighthouse, rings four
// bells to open their gates, hangs the corpses in the right order and ends at the church, where
// the bells raise the spine lift.
class Level10Logic final : public TwoChapterPlanetLevelLogic
{
public:
	explicit Level10Logic(BaseLevelWorld* world);
	~Level10Logic() override;

	void setupLevel() override;
	/// Acting on the waiting church: the camera turns to it, the greeting, the bells.
	void finishLevel() override;
	/// Level 10 waits longer between the lift's steps than the chapter's other churches.
	void onChurchDing(int count) override;
	/// Its ride holds the white flash longer and ends 5.1 s after the grab.
	void onSpineLiftGrab() override;

	void onLeverTurnedOn(Lever* lever);
	void onLeverTurnedOff(Lever* lever);
	void resetCorpseLevers();

	/// The music zones; the first gate starts the music.
	void onFirstGateOpened();
	void onChoirEnter();
	void onChoirExit();

	int getMusicMode() const { return _musicMode; }
	float getChoirValue() const { return _choirValue; }
	float getDrumsValue() const { return _drumsValue; }
	BaseSound* getMusic() const { return _music; }
	EyeLockGates* getEyeLockGates() const { return _gates.get(); }
	AttackEyeLockGateOpener* getFirstOpener() const { return _firstOpener; }
	CommonDamager* getGateGrinder() const { return _gateGrinder; }

private:
	void setupSpineLiftAndChurch();
	void setupBellGates();
	void setupGatePair(const std::string& weakRow, const std::string& strongRow, Bell* bell, Gate* gate);
	void setupCorpseLevers();
	void setupChainAndMusicZones();
	void setupLighthouse();
	void runIntro();
	void applyChestPileRule(SequenceMatchResult result);
	void rampMusic(float target);
	bool driveMusic(float dt);
	void onChainBroken();

	std::unique_ptr<SequenceMatcher<Lever*>> _doorSequence;
	std::unique_ptr<SequenceMatcher<Lever*>> _chestPileSequence;
	BaseSound* _music = nullptr;
	Doors* _door = nullptr;
	std::array<Lever*, 4> _corpseLevers{};
	std::array<Corpse*, 4> _corpses{};
	EventBody* _choirMusicEvent = nullptr;
	EventBody* _choirMusicExitEvent = nullptr;
	ChestPile* _chestPile = nullptr;
	KeyPlace* _keyPlace = nullptr;
	InventoryObject* _bellItem = nullptr;
	std::unique_ptr<TimeIncreaser> _choirRamp;
	std::unique_ptr<TimeIncreaser> _drumsRamp;
	float _choirValue = 0.0f;
	float _drumsValue = 0.0f;
	int _musicMode = 0;
	BrokenLighthouse* _brokenLighthouse = nullptr;
	BaseCameraPoint* _lighthouseLightCameraPoint = nullptr;
	LanternLight* _lighthouseLanternLight = nullptr;
	BaseCameraPoint* _churchCameraPoint = nullptr;
	Gate* _gateExit = nullptr;
	/// The blades before the exit gate, stilled when it opens.
	CommonDamager* _gateGrinder = nullptr;
	Bell* _bell = nullptr;
	Gate* _secondGate = nullptr;
	Bell* _secondBell = nullptr;
	Bell* _thirdBell = nullptr;
	Gate* _thirdGate = nullptr;
	Bell* _fourthBell = nullptr;
	Gate* _fourthGate = nullptr;
	SoundPlace* _chainHangSoundPlace = nullptr;
	/// Builds the openers; its key counters start from 0 for every build of the level.
	std::unique_ptr<EyeLockGates> _gates;
	AttackEyeLockGateOpener* _firstOpener = nullptr;
	bool _endStarted = false;
};
