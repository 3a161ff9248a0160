#pragma once

#include "bosses/common/BossHooks.h"
#include "world/entities/LogicHandler.h"
#include "app/state/IStateble.h"

#include <functional>
#include <string>
#include <vector>

class BossOtherBomb;
class OtherBro;
class Player;

/// The fight against the other brother: each step it measures him against the player and
/// orders approach, sword attacks, rests, dark waves, bombs, dashes and teleports behind the
/// player, in three phases of rising pace; it also tests the dark wave against the player and
/// holds the conjured bomb in his hand until he throws it.
class OtherBroBattleHandler final : public LogicHandler, public IStateble
{
public:
	/// Where the fight is; the digit is the phase.
	enum BattleState : int
	{
		Idle = 0,
		Approach1 = 1,
		Approach2 = 2,
		Approach3 = 3,
		Teleport1 = 4,
		Teleport2 = 5,
		Teleport3 = 6,
		Melee1 = 7,
		Melee2 = 8,
		Melee3 = 9,
		Rest1 = 10,
		Rest2 = 11,
		Rest3 = 12,
		PlayerDead = 13,
		ToPhase2 = 14,
		ToPhase3 = 15,
	};

	OtherBroBattleHandler(OtherBro* boss, Player* player, const std::vector<BossOtherBomb*>& bombs);
	~OtherBroBattleHandler() override;

	OtherBroBattleHandler(const OtherBroBattleHandler&) = delete;
	OtherBroBattleHandler& operator=(const OtherBroBattleHandler&) = delete;

	/// Fills the boss's slots it listens to and draws the first cooldowns.
	bool start() override;
	/// Empties the boss's slots it filled.
	bool stop() override;
	void update(float step) override;

	const std::string& getStateKey() override { return _stateKey; }
	// {"State", "CurrentDarkWaveTime", "CanTeleportOut", "TeleportTime", "CurrentRestTime", "DarkWaveTime"}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	void onAttackFinished(int attackType);
	void onBossDeath();
	/// The boss 15 degrees round the planet behind the player, at his height.
	void placeBossBehindPlayer();
	void checkDarkWaveHit();
	/// Bombs without a state or hidden (None), in list order.
	std::vector<BossOtherBomb*> collectIdleBombs() const;

	int getState() const { return _state; }
	void setState(int state) { _state = state; }
	BossOtherBomb* getCurrentBomb() const { return _currentBomb; }
	bool isHoldingBomb() const { return _holdingBomb; }
	bool canTeleportOut() const { return _canTeleportOut; }

	// Cooldowns and timers, readable and settable for the level script and checks.
	float darkWaveTime = 0.0f;
	float darkWaveTimer = 0.0f;
	float sphereTime = 0.0f;
	float sphereTimer = 0.0f;
	float dashTime = 0.0f;
	float dashTimer = 0.0f;
	float teleportTime = 0.0f;
	float teleportTimer = 0.0f;
	float restTimer = 0.0f;
	float phaseChangeTimer = 0.0f;

	// The level's callbacks.
	std::function<void()> onPhaseTwoStarted;
	std::function<void()> onPhaseThreeStarted;
	std::function<void()> onBossDefeated;
	std::function<void()> onPhaseBlast;

private:
	void approach(int phase);
	void teleport(int phase, float step);
	void melee();
	void rest(int phase, float step);
	void toPhase2(float step);
	void toPhase3(float step);
	/// The phase-change blast: recover burst, teleport in, the level's callback, the player thrown.
	void phaseBlast();
	/// Down backward when the boss is on the side he faces, else forward.
	void throwPlayer(float pushSpeed, float lieTime);
	float distance() const;
	/// 2 when the player is on the boss's right (his own axes), else 1.
	int playerSide() const;
	bool bossIn(int stateId) const;

	OtherBro* _boss;
	Player* _player;
	std::vector<BossOtherBomb*> _bombs;
	BossOtherBomb* _currentBomb = nullptr;
	int _state = Idle;
	bool _canTeleportOut = true;
	float _phaseTwoBlastDelay = 0.5f;
	float _phaseTwoBlastTimer = 0.0f;
	float _phaseThreeBlastDelay = 2.5f;
	float _phaseThreeBlastTimer = 0.0f;
	bool _holdingBomb = false;
	std::string _stateKey;
	BossHooks _hooks;
};
