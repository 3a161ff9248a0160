#pragma once

#include "level/logic/ThirdChapterPlanetLevelLogic.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class BaseSound;
class CustomEventBody;
class EventBody;
class OtherBro;
class OtherBroBattleHandler;
class ParticlesBody;
class PerlinShakeAction;
class TimeIncreaser;
class WorldObject;

/// Level 21: the hero meets the Other, who threatens him, takes the knife and fights in three
/// phases; the blow on the fallen Other opens a portal that swallows both.
class Level21Logic final : public ThirdChapterPlanetLevelLogic
{
public:
	static constexpr int kAchievementOtherKiller = 27;
	static constexpr int kVisionVideo = 3;

	explicit Level21Logic(BaseLevelWorld* world);
	~Level21Logic() override;
	Level21Logic(const Level21Logic&) = delete;
	Level21Logic& operator=(const Level21Logic&) = delete;

	void setupLevel() override;

	// {"MusicConfig": int}; a load before the set-up is kept and applied once the music exists.
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	void applyMusicConfig(int config);
	bool updateMusicPhases(float dt);
	void onPlayerEventBody();
	void onThreatEventBody();
	void onKnifeTaken();
	void startFight();
	void onWeakHit();
	void onStrongHit();
	void onBossReturn();
	void onBossDefeated();
	void runFinale();
	/// On a continue the fight waits for the hero: once the opening has given the controls back,
	/// the Other goes on where the checkpoint left him at the hero's first move. True then.
	bool resumeHeldFight();

	int getMusicConfig() const { return _musicConfig; }
	float getPhase2Value() const { return _phase2Value; }
	float getPhase3Value() const { return _phase3Value; }
	bool isThreatStarted() const { return _threatStarted; }
	OtherBroBattleHandler* getBattleHandler() const { return _battleHandler; }
	BaseSound* getMusic() const { return _music; }

private:
	template <typename T>
	T* findNamed(const std::string& name);
	void setupBombs();
	void setupBoss();
	void setupEventBodies();
	void setMusicPhase(int config);
	void rampShader(int parameter, float target, float seconds);
	void placeFinalAura();
	void openPortal();
	void shrinkIntoPortal();
	void destroyPortal();
	void endLevel();
	void setPortalShake(float speed, float strength);

	OtherBro* _otherBro = nullptr;
	ParticlesBody* _finalAuraParticles = nullptr;
	OtherBroBattleHandler* _battleHandler = nullptr;
	CustomEventBody* _threatEventBody = nullptr;
	EventBody* _playerEventBody = nullptr;
	bool _threatStarted = false;
	BaseSound* _music = nullptr;
	BaseSound* _portalInSound = nullptr;
	BaseSound* _portalDestroySound = nullptr;
	int _musicConfig = 0;
	std::unique_ptr<TimeIncreaser> _phase2Ramp;
	std::unique_ptr<TimeIncreaser> _phase3Ramp;
	float _phase2Value = 0.0f;
	float _phase3Value = 0.0f;
	std::vector<WorldObject*> _bombs;
	std::unique_ptr<TimeIncreaser> _timeScaleRamp;
	std::unique_ptr<TimeIncreaser> _slowMoRamp;
	PerlinShakeAction* _portalShake = nullptr;

	// A load that came before the music existed: its config waits for the set-up.
	bool _configPending = false;
	bool _fightHeld = false;
	std::map<std::string, WorldObject*> _named;
};
