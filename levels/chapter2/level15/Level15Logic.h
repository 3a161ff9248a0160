#pragma once

#include "level/logic/TwoChapterPlanetLevelLogic.h"

#include <array>
#include <memory>

class Altar;
class BaseCameraPoint;
class BaseSound;
class CorpseWall;
class Cross;
class EventBody;
class Gate;
class Guillotine;
class Headless;
class Lever;
class PlayerPlatform;
class Priest;
class PriestHandler;
class PriestResurrectHandler;
class TimeIncreaser;
class b2Body;

// The script of level 15: altars that take a death as their offering and drop their guillotines
// to open their gates, a fourth altar whose crosses count the hero's own deaths, a priest who
// raises the headless until the hero reaches him, and levers, platforms, pistons and a button gate.
class Level15Logic final : public TwoChapterPlanetLevelLogic
{
public:
	explicit Level15Logic(BaseLevelWorld* world);
	~Level15Logic() override;
	Level15Logic(const Level15Logic&) = delete;
	Level15Logic& operator=(const Level15Logic&) = delete;

	void setupLevel() override;
	/// The altar karma, then the bells, the greeting and the chapter's closing darkness.
	void finishLevel() override;

	// IStateble: {"MusicConfig"}; the load takes the music from the altars instead.
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	/// 0 choir only, 1 with drums, 2 with percussion, 3 with the boss layer; others do nothing.
	void setMusicConfig(int config);
	void onPlayerDeathEnd();
	void onHeadless1Killed();
	void onHeadless3Killed();
	void onGuillotineFallen(Gate* gate);
	void onEnterGate();
	void restoreFourthAltar();
	void onLeverTurnedOn(PlayerPlatform* platform, Lever* lever);
	/// Whether the object's main body lies on the altar.
	static bool liesOn(Altar* altar, b2Body* body);

	int getMusicConfig() const { return _musicConfig; }
	int getCrossesFilled() const { return _crossesFilled; }
	float getChoirValue() const { return _choirValue; }
	float getBossValue() const { return _bossValue; }
	PriestHandler* getPriestHandler() const { return _priestHandler; }
	PriestResurrectHandler* getPriestResurrectHandler() const { return _priestResurrectHandler; }

private:
	void setupMusic();
	bool updateMusic(float dt);
	void setupHeadless();
	void setupAltars();
	void setupButtonGate();
	void setupLeversAndPlatforms();
	void setupPistons();
	void setupPriest();
	void addAltarKarma();
	void handOnDeath(float delay);
	static bool waiting(const Altar* altar);

	BaseSound* _musicSound = nullptr;
	int _musicConfig = 0;
	Gate* _gate4 = nullptr;
	PriestResurrectHandler* _priestResurrectHandler = nullptr;
	PriestHandler* _priestHandler = nullptr;
	/// Held until the gate event hands it to the level, which owns it from then on.
	std::unique_ptr<PriestHandler> _waitingPriestHandler;
	EventBody* _enterGateEvent = nullptr;
	std::array<Headless*, 6> _headless{};
	Priest* _priest = nullptr;
	Altar* _altar1 = nullptr;
	Altar* _altar3 = nullptr;
	Altar* _altar4 = nullptr;
	std::array<Cross*, 3> _crosses{};
	std::unique_ptr<TimeIncreaser> _bossRamp;
	std::unique_ptr<TimeIncreaser> _drumsRamp;
	std::unique_ptr<TimeIncreaser> _percussionRamp;
	std::unique_ptr<TimeIncreaser> _choirRamp;
	int _crossesFilled = 0;
	float _choirValue = 0.0f;
	float _bossValue = 0.0f;
	float _drumsValue = 0.0f;
	float _percussionValue = 0.0f;
	bool _altar1ByHeadless = false;
	bool _altar3ByHeadless = false;
	BaseCameraPoint* _gate1CameraPoint = nullptr;
	CorpseWall* _corpseWall = nullptr;
	bool _endStarted = false;
};
