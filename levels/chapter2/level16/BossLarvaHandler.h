#pragma once

#include "world/entities/LogicHandler.h"
#include "app/state/IStateble.h"

#include <functional>
#include <string>
#include <vector>

class BossLarva;
class LarvaFly;
class LarvaSmall;
class Player;
class b2Body;

namespace engine
{
class Node;
}

/// A countdown whose length is drawn from [minTime, maxTime] at every reset.
struct RandomTimer
{
	float minTime = 0.0f;
	float maxTime = 0.0f;
	float duration = 0.0f;
	float elapsed = 0.0f;

	/// Draws one number from the shared random engine, even when the range is a single value.
	void reset();
	bool expired() const { return elapsed >= duration; }
};

/// The larva boss's fight in level 16: when to surface, which attack to make, the bite dives,
/// the broods and the light stuns.
class BossLarvaHandler final : public LogicHandler, public IStateble
{
public:
	enum State : int
	{
		Underground = 0,
		SmashCombo = 1,
		BiteWait = 2,
		CrawlBite = 3,
		CrawlGrowl = 4,
		Chase = 5,
		BiteDive = 6,
		BiteDivePause = 7,
		FlyBirth = 8,
		LightStan = 9
	};

	enum AttackStep : int
	{
		None = 0,
		Smash = 1,
		Bite = 2,
		Growl = 3,
		Crawl = 4,
		DiveDown = 5
	};

	BossLarvaHandler(BossLarva* boss, Player* player, std::vector<LarvaSmall*> smallLarvae,
	                 std::vector<LarvaFly*> flyLarvae, engine::Node* cameraNode);
	/// Takes its hooks off the boss.
	~BossLarvaHandler() override;
	BossLarvaHandler(const BossLarvaHandler&) = delete;
	BossLarvaHandler& operator=(const BossLarvaHandler&) = delete;

	/// Installs its hooks on the boss (replacing what they held) and goes underground.
	bool start() override;
	/// Takes its hooks off the boss; a later start puts them back.
	bool stop() override;
	void update(float dt) override;

	// IStateble: {"State", "Phase", "AttackStep", "RageOnRelease", "BiteDiveCount", "PatternCounter",
	// "FlyCounter"}; a load restarts the underground wait.
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void restartUnderground();
	void sendAttackStep();
	void chooseAttack();
	void afterBite();
	void afterDiveDown();
	void afterBiteDive();
	void afterFlyBirth();
	void advancePhase();
	void spawnSmallLarvae();
	void spawnFly();

	int getState() const { return _state; }
	int getPhase() const { return _phase; }
	int getAttackStep() const { return _attackStep; }
	int getPatternCounter() const { return _patternCounter; }
	int getFlyCounter() const { return _flyCounter; }
	int getBiteDiveCount() const { return _biteDiveCount; }
	bool isRageOnRelease() const { return _rageOnRelease; }
	const std::vector<LarvaFly*>& getFreeFlies() const { return _freeFlies; }
	const RandomTimer& getUndergroundTimer() const { return _undergroundTimer; }
	/// The boss lies under the ground, where a continue puts it back.
	bool isBossUnderground() const;

	/// Called when the fight enters a new phase.
	std::function<void()> levelHook;

private:
	void surface();
	void clearHooks();
	/// Whether the larva's state can carry the handler's; a load that left them apart goes on
	/// from under the ground.
	bool stateFitsBoss() const;
	void resumeFromBoss();
	void crawlStep(float dt, AttackStep near);
	float headDistanceToPlayer() const;
	void shake(float speed, float strength);
	void stopShakes();
	void stopEarthRumble();

	BossLarva* _boss;
	Player* _player;
	std::vector<LarvaSmall*> _smallLarvae;
	std::vector<LarvaFly*> _flyLarvae;
	std::vector<LarvaFly*> _freeFlies;
	engine::Node* _cameraNode;
	int _state = Underground;
	int _phase = 0;
	RandomTimer _undergroundTimer{5.0f, 5.0f, 5.0f, 0.0f};
	RandomTimer _biteWaitTimer{1.0f, 1.0f, 1.0f, 0.0f};
	RandomTimer _lightStanTimer{3.5f, 3.5f, 3.5f, 0.0f};
	RandomTimer _crawlTimer{4.0f, 4.0f, 4.0f, 0.0f};
	RandomTimer _biteDivePauseTimer{1.0f, 1.0f, 1.0f, 0.0f};
	int _biteDiveLimit = 3;
	int _biteDiveCount = 0;
	int _patternCounter = 0;
	int _flyCounter = 0;
	bool _rageOnRelease = false;
	int _attackStep = None;
	std::string _stateKey;
	bool _hooksInstalled = false;
};

/// 2 when the point lies on the positive side of the body's local x axis (or on it), else 1.
int larvaFightSide(b2Body* body, float x, float y);
