#pragma once

#include "app/helpers/TimeIncreaser.h"
#include "creatures/common/CreatureBehaviourHandler.h"

#include <functional>

class Player;
class Princess;

/// Leads the princess through the last level: she waits, follows the player (vanishing and
/// reappearing beside him when she falls behind), and at last comes to him and transforms.
class PrincessHandler final : public CreatureBehaviourHandler
{
public:
	enum State
	{
		Idle = 0,
		Waiting = 1,
		Following = 2,
		Approaching = 3,
		Transforming = 4,
		Vanishing = 5,
		Hidden = 6,
		Reappearing = 7
	};

	PrincessHandler(Princess* princess, Player* player);

	void update(float dt) override;

	/// The final scene's progress, 0 to 3; entering 3 restarts its timeout.
	void advancePhase();
	int getState() const { return _behaviourState; }
	void setState(int state) { _behaviourState = state; }
	int getPhase() const { return _phase; }
	void setPhase(int phase) { _phase = phase; }
	void setStateTime(float time) { _stateTime = time; }
	float getFollowTime() const { return _followTime; }

	std::function<void()> transformedCallback;
	std::function<void()> phaseTimeoutCallback;
	std::function<void()> followUpdateCallback;
	std::function<void()> approachUpdateCallback;
	std::function<void()> reappearCallback;

	float waitDuration = 5.0f;
	float transformDuration = 3.0f;
	float phaseTimeout = 10.0f;
	float hiddenDuration = 0.2f;
	float teleportCooldown = 2.0f;

private:
	void send(int event);
	void sideStep(int side);
	void follow(float dt);

	Princess* _princess;
	Player* _player;
	int _phase = 0;
	float _stateTime = 0.0f;
	float _phaseTime = 0.0f;
	float _followTime = 0.0f;
	TimeIncreaser _auraRamp{0.0f, 0.0f, 0.0f};
};
