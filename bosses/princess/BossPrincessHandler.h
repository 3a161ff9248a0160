#pragma once

#include "bosses/common/BossHooks.h"
#include "world/entities/LogicHandler.h"
#include "app/state/IStateble.h"

#include <box2d/b2_math.h>

#include <functional>
#include <memory>
#include <string>

class BossPrincess;
class BossPrincessSpikes;
class Player;
class Unborn;
class Womb;

/// The final fight: each step it measures the princess against the player and orders walking,
/// running, turning, paw, tail and spike attacks, screams and summons; it waits out her stuns
/// and moves the fight to the next phase when she loses a third of her life.
class BossPrincessHandler final : public LogicHandler, public IStateble
{
public:
	enum State : int
	{
		Idle = 0,
		Chase = 1,
		Melee = 2,
		Pursue = 3,
		Tails = 4,
		Spikes = 6,
		FarScream = 7,
		Scream = 8,
		PlayerDown = 10,
		Summon = 11,
		DarkWaveStun = 12,
		LightStun = 13,
	};

	BossPrincessHandler(BossPrincess* boss, BossPrincessSpikes* spikes, Player* player, Unborn* unborn1,
	                    Unborn* unborn2, Womb* womb1, Womb* womb2, float summonX, float summonY);
	~BossPrincessHandler() override;
	BossPrincessHandler(const BossPrincessHandler&) = delete;
	BossPrincessHandler& operator=(const BossPrincessHandler&) = delete;

	/// Fills the princess's threshold and stun slots; phase and state back to 0.
	bool start() override;
	/// Empties every slot it filled.
	bool stop() override;
	void update(float dt) override;

	const std::string& getStateKey() override { return _stateKey; }
	// {"State", "Phase", "ScreamTime"}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	int getState() const { return _state; }
	/// The level sets Chase to start or resume the fight.
	void setState(int state) { _state = state; }
	int getPhase() const { return _phase; }
	void setPhase(int phase) { _phase = phase; }
	/// A held handler neither decides nor counts time: the level keeps a continued fight still
	/// until the player has his controls back.
	void setHeld(bool held) { _held = held; }
	bool isHeld() const { return _held; }

	std::function<void()> onPhaseChanged;
	std::function<void()> onSummon;
	std::function<bool()> canSummon;

	float screamTime = 7.0f;
	float attackTimer = 0.0f;
	float farTimer = 0.0f;
	float turnTimer = 0.0f;
	float summonInterval = 5.0f;
	float summonTimer = 10.0f;
	float darkWaveStunTime = 4.0f;
	float darkWaveTimer = 0.0f;
	float lightStunTime = 4.0f;
	float lightTimer = 0.0f;
	float stunScreamTimer = 0.0f;
	float stunScreamInterval = 4.0f;

private:
	void send(int event);
	void chase(float dt);
	void melee();
	void pursue(float dt);
	void darkWaveStun(float dt);
	void lightStun(float dt);
	/// The phase-2 summon check; true when a summon started.
	bool summonCheck(float dt);
	void reface(int side);
	void farAction();
	void screamOrChase();
	void startTails();
	void startSpikes();
	bool trySummon();
	void startSummon();
	void phaseAdvanced();
	bool playerStandsOnPlanet() const;
	/// The player's side seen from the princess's main body: 1 or 2.
	int side() const;
	float distance() const;
	float height() const;
	template <typename Signature>
	void install(std::function<Signature>& slot, std::function<Signature> callback)
	{
		_hooks.install(slot, std::move(callback), _lifeOfBoss);
	}

	BossPrincess* _boss;
	Player* _player;
	Unborn* _unborn1;
	Unborn* _unborn2;
	Womb* _womb1;
	Womb* _womb2;
	b2Vec2 _summonPoint;
	int _state = Idle;
	int _phase = 0;
	bool _held = false;
	std::string _stateKey;
	std::weak_ptr<void> _lifeOfBoss;
	BossHooks _hooks;
};
