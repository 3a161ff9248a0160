#pragma once

#include "level/logic/TwoChapterPlanetLevelLogic.h"

#include <array>
#include <memory>
#include <vector>

class BaseAct;
class BaseSound;
class BossLarva;
class BossLarvaHandler;
class Candle;
class ColoumnHolder;
class CrossingRays;
class EventBody;
class FloverGrave;
class Floodlight;
class LanternLight;
class LarvaFly;
class LarvaFlyHandler;
class LarvaSmall;
class LogicHandler;
class Lever;
class OtherBro;
class TimeIncreaser;
class BaseWorldObject;

/// The script of the last level of chapter 2: the larva boss rises in the dark chamber, the player
/// crosses the floodlights' beams to stun it and strikes its heart; when it dies, OtherBro comes
/// for the player and the way leads on to the hospital.
class Level16Logic final : public TwoChapterPlanetLevelLogic
{
public:
	/// The levers, floodlights and crossing rays of one pair.
	struct FloodlightGroup
	{
		Lever* rightLever = nullptr;
		Lever* leftLever = nullptr;
		Floodlight* rightFloodlight = nullptr;
		Floodlight* leftFloodlight = nullptr;
		CrossingRays* crossingRays = nullptr;
	};

	explicit Level16Logic(BaseLevelWorld* world);
	~Level16Logic() override;

	void setupLevel() override;

	// IStateble: {"_introFinished", "MusicConfig"}
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	/// 0 silent, 1 to 3 the fight's music; other values are refused.
	void setMusicConfig(int config);
	void onBossPhaseChanged();
	void onBossCrawlHit();
	void pulseRgbShift(float rampUp, float hold, float rampDown);

	// The boss's arrival.
	void onEventBodyReached();
	void runBossAppearance();
	void appearanceShakePlayer();
	void appearanceDimLights();
	void appearanceLightsOff();
	void setupBossIntroHooks();
	void breakColumnHolders();
	void onIntroGrowlFinished();
	void onIntroSmashFinished();
	void startBossFight();

	// The boss's blows.
	void onBossGroundHit();
	void onRageGroundHitFront();
	void onRageGroundHitBack();
	void onRageGroundHitBreak();

	bool updateCrossingRays(const FloodlightGroup& group);
	void burnHatchlingsIn(CrossingRays* rays);

	// The end.
	void onBossKilled();
	void onBossDeathFinished();
	void startBossDeathEffects();
	bool updateSlowMotionIn(float dt);
	bool updateSlowMotionOut(float dt);
	bool updateDarkWaveHit(float dt);
	void showOtherBro();
	void runLevelExit();
	void leaveLevel();

	LarvaFlyHandler* createFlyHandler(LarvaFly* fly);

	BossLarva* getBoss() const { return _boss; }
	BossLarvaHandler* getBossHandler() const { return _bossHandler.get(); }
	OtherBro* getOtherBro() const { return _otherBro; }
	int getMusicConfig() const { return _musicConfig; }
	bool isIntroFinished() const { return _introFinished; }
	float getMusicPhase2Value() const { return _musicPhase2Value; }
	float getMusicPhase3Value() const { return _musicPhase3Value; }
	BaseSound* getLevelMusic() const { return _levelMusic; }
	const std::array<FloodlightGroup, 3>& getFloodlightGroups() const { return _floodlightGroups; }
	const std::vector<LarvaSmall*>& getSmallLarvae() const { return _smallLarvae; }
	const std::vector<LarvaFly*>& getFlyLarvae() const { return _flyLarvae; }

private:
	void setupMusic();
	bool updateMusicPhases(float dt);
	void setupSmallLarvae();
	void setupFlyLarvae();
	void setupBoss();
	void setupCandlesAndLanterns();
	void setupFloodlights();
	void setupLarvaWallEvent();
	/// What a load stored, applied once the level's objects exist.
	void applyLoadedState();
	/// Calms or breaks the floodlights within reach of the head; side 0: any side.
	void hitFloodlights(int side, bool breakThem);
	void knockPlayerDown();
	bool isHandlerRunning(LogicHandler* handler) const;

	BossLarva* _boss = nullptr;
	std::vector<Candle*> _candles;
	std::vector<LanternLight*> _lanternLights;
	std::vector<LarvaSmall*> _smallLarvae;
	std::vector<LarvaFly*> _flyLarvae;
	std::unique_ptr<BossLarvaHandler> _bossHandler;
	BaseSound* _levelMusic = nullptr;
	BaseSound* _larvaDeadIdleSound = nullptr;
	BaseSound* _larvaAppearingSound = nullptr;
	FloverGrave* _princessGrave = nullptr;
	EventBody* _eventBody = nullptr;
	BaseWorldObject* _larvaWallEventBody = nullptr;
	std::array<FloodlightGroup, 3> _floodlightGroups{};
	OtherBro* _otherBro = nullptr;
	BaseAct* _cameraShakeAct = nullptr;
	BaseAct* _bossAppearanceAct = nullptr;
	BaseAct* _larvaCrawlAct = nullptr;
	bool _introFinished = false;
	std::unique_ptr<TimeIncreaser> _musicPhase2Ramp;
	float _musicPhase2Value = 0.0f;
	std::unique_ptr<TimeIncreaser> _musicPhase3Ramp;
	float _musicPhase3Value = 0.0f;
	int _musicConfig = 0;
	std::unique_ptr<TimeIncreaser> _timeScaleRamp16;
	std::unique_ptr<TimeIncreaser> _slowmoRamp;
	bool _setupDone = false;
	bool _loadPending = false;
};
