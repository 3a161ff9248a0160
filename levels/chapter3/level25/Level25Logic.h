#pragma once

#include "level/logic/ThirdChapterPlanetLevelLogic.h"

#include <json/value.h>

#include <functional>

#include <map>
#include <memory>
#include <string>
#include <vector>

class BaseCameraPoint;
class BaseSound;
class BossPrincess;
class BossPrincessComet;
class BossPrincessHandler;
class BossPrincessSpikes;
class EventBody;
class InventoryObject;
class OtherBro;
class Princess;
class PrincessFog;
class PrincessHandler;
class PrincessHuman;
class TimeIncreaser;
class Unborn;
class UnbornHandler;
class Womb;
class WorldObject;
class b2Body;

/// Level 25, the last level: out of the light, the dark core to the Other, the princess's fall,
/// the battle with the princess boss and the ending of the game.
class Level25Logic final : public ThirdChapterPlanetLevelLogic
{
public:
	/// Ending videos by karma, and their finish mode (the ending, then the menus).
	static constexpr int kVideoEmpty = 4;
	static constexpr int kVideoPeace = 5;
	static constexpr int kVideoNewLight = 6;
	static constexpr int kEndingFinishMode = 2;
	static constexpr int kCometShakeTag = 333;

	explicit Level25Logic(BaseLevelWorld* world);
	~Level25Logic() override;
	Level25Logic(const Level25Logic&) = delete;
	Level25Logic& operator=(const Level25Logic&) = delete;

	void setupLevel() override;
	// {"MusicConfig", "PrincessMode", "SlowMoMusicValue", "MusicVolume"}; a record read before the
	// set-up is kept and applied once the set-up has made what it works on.
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	// Shared steps.
	void applyMusicConfig(int config);
	void rampMusicParameters(float duration, float slowMo, float volume);
	void pulseRgbShift(float rise, float hold, float fall);
	void launchNextCometWave();
	void launchCometWave(int pattern);
	void unlockEndAchievements();
	/// The ending video for the karma collected over the game.
	static int endingVideoForKarma(int karma);

	// The opening and the knife.
	void introStart();
	void introWalkRight();
	void onKnifeWeakGroundHit();
	void onKnifeStrongGroundHit();
	void damageUnbornsNearPlayer(float dt);

	// The Other.
	void onOtherGetsDarkCore();
	bool checkDarkWaveKnockdown(float dt);
	void onOtherDarkWaveFinished();
	void otherTeleportIn();
	void otherTeleportOut();

	// The princess's fall and the transformation.
	void onPrincessReached();
	void startPrincessFall();
	void onPrincessHumanLanded();
	void startTransformation();
	void onTransformationScream();
	void onTransformationFinished();
	void placeForBattle();
	void startBattle();

	// The final blow and the end.
	void onBossFatalHit();
	void flashOnBossDeath();
	void finishGame();

	// The battle.
	void onCometLanded();
	void shakeOnBossFootstep();
	void shakeOnPawHit();
	void onTailsGroundHit();
	void runSpikesEruption();
	void placeSpikesUnderPlayer();
	void onScream();
	void onStunScream();
	void screamKnockdownTick(float dt);
	void onStunnedBossHit();
	void startHumanForm();
	void showPrincessAtBoss();
	void onPrincessCrack();
	void runReturnToMonster();
	void trySummonUnborns();
	void placePrincessNearPlayer();
	void onPrincessHit();
	void killPlayerByPrincess();
	void runGrabAndEat();
	void grabFlash();
	void startGrabAndEat();
	void dismissActiveUnborns();

	int getMusicConfig() const { return _musicConfig; }
	bool isPrincessMode() const { return _princessMode; }
	void setPrincessMode(bool on) { _princessMode = on; }
	float getSlowMoMusicValue() const { return _slowMoMusicValue; }
	float getMusicVolume() const { return _musicVolume; }
	float getPhase2Value() const { return _phase2Value; }
	int getCometWaveIndex() const { return _cometWaveIndex; }
	bool isCometShakeActive() const { return _cometShakeActive; }
	BaseSound* getMusic() const { return _music; }
	const std::vector<BossPrincessComet*>& getComets() const { return _comets; }
	const std::vector<Unborn*>& getUnborns() const { return _unborns; }
	UnbornHandler* getUnbornHandler(int index) const { return index == 1 ? _unbornHandler1 : _unbornHandler2; }
	BossPrincess* getBossPrincess() const { return _bossPrincess; }
	BossPrincessHandler* getBossPrincessHandler() const { return _bossPrincessHandler; }
	Princess* getPrincess() const { return _princess; }
	PrincessHandler* getPrincessHandler() const { return _princessHandler; }
	OtherBro* getOther() const { return _other; }
	bool isGameFinished() const { return _gameFinished; }

private:
	/// The named object of the level as a T, or null (the lookup is in findObject).
	template <typename T>
	T* findNamed(const char* name)
	{
		return dynamic_cast<T*>(findObject(name));
	}
	WorldObject* findObject(const char* name);
	void setupMusic();
	void setupPrincessHuman();
	void setupUnborns();
	void setupOther();
	void setupBossBattle();
	void runOpening();
	void applyRecord(const Json::Value& record);
	void restoreLateHandlers();
	/// Loads the objects' records from the level's checkpoint file, and hands the Other's record to
	/// otherRecord when given.
	void loadFromCheckpoint(const std::vector<IStateble*>& objects,
	                        const std::function<void(const Json::Value&)>& otherRecord);
	/// A continue into the battle: the fight as the checkpoint kept it, once the opening hands the
	/// controls back; the monster moves again a second later.
	void resumeSavedBattle();
	void releaseSavedBattle();
	void sendPlayerCommand(int id, void* argument = nullptr);
	void rampShader(int parameter, float target, float seconds);
	void setShader(int parameter, float value);
	float defaultBlur() const;
	void shake(float duration, float speed, float strength);
	void shakeFor(float seconds, float speed, float strength);
	void stopCamera();
	void knockPlayerDown(bool backward, float push, float lie);
	bool playerCanFall() const;

	PrincessHuman* _princessHuman = nullptr;
	PrincessFog* _princessFog = nullptr;
	BossPrincess* _bossPrincess = nullptr;
	BossPrincessHandler* _bossPrincessHandler = nullptr;
	Princess* _princess = nullptr;
	PrincessHandler* _princessHandler = nullptr;
	EventBody* _princessEventBody = nullptr;
	WorldObject* _princessPosition = nullptr;
	WorldObject* _playerPosition1 = nullptr;
	WorldObject* _playerPosition2 = nullptr;
	WorldObject* _pileLeft = nullptr;
	WorldObject* _pileRight = nullptr;
	std::vector<Unborn*> _unborns;
	Unborn* _unborn1 = nullptr;
	Unborn* _unborn2 = nullptr;
	UnbornHandler* _unbornHandler1 = nullptr;
	UnbornHandler* _unbornHandler2 = nullptr;
	Womb* _womb1 = nullptr;
	Womb* _womb2 = nullptr;
	BossPrincessSpikes* _bossPrincessSpikes = nullptr;
	OtherBro* _other = nullptr;
	BaseSound* _introFallingSound = nullptr;
	BaseSound* _transformationSound = nullptr;
	InventoryObject* _darkCore = nullptr;
	BaseCameraPoint* _bossPrincessCameraPoint = nullptr;
	std::vector<BossPrincessComet*> _comets;
	WorldObject* _meatLeft = nullptr;
	WorldObject* _meatCenter = nullptr;
	WorldObject* _meatRight = nullptr;
	BaseSound* _music = nullptr;
	int _musicConfig = 0;
	std::unique_ptr<TimeIncreaser> _phase2Ramp;
	float _phase2Value = 0.0f;
	std::unique_ptr<TimeIncreaser> _finalTimeScaleRamp;
	std::unique_ptr<TimeIncreaser> _finalSlowMoRamp;
	std::unique_ptr<TimeIncreaser> _slowMoRamp;
	std::unique_ptr<TimeIncreaser> _musicVolumeRamp;
	float _slowMoMusicValue = 0.0f;
	float _musicVolume = 1.0f;
	int _cometWaveIndex = 0;
	bool _princessMode = false;
	bool _cometShakeActive = false;
	/// How far from the planet's centre the spikes' row stands when it rises: the ground's radius.
	float _spikesRadius = 50.0f;

	bool _setUp = false;
	bool _gameFinished = false;
	bool _hasPendingRecord = false;
	Json::Value _pendingRecord;
	/// Set by a continue from the battle's checkpoint until the fight resumes.
	bool _savedBattleHeld = false;
	/// The camera node's scale before a stunned hit's zoom pulse, put back when the pulse stops.
	float _cameraScale = 1.0f;
	bool _cameraZoomed = false;
	std::map<std::string, WorldObject*> _named;
};
