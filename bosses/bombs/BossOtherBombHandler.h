#pragma once

#include "bosses/common/BossHooks.h"
#include "world/entities/LogicHandler.h"
#include "app/state/IStateble.h"

#include <box2d/b2_math.h>

#include <memory>
#include <string>

class BossOtherBomb;
class Player;
class PlayerLightAura;
class TimeIncreaser;

/// Steers one thrown bomb: up above the throw point, round the planet toward the player, then
/// down onto him; applies the blast to the player and lets the light aura kill the bomb.
class BossOtherBombHandler final : public LogicHandler, public IStateble
{
public:
	/// How the bomb is flying.
	enum FlightMode : int
	{
		Idle = 0,
		Rising = 1,
		Drifting = 2,
		Dropping = 3,
		Falling = 4,
	};

	BossOtherBombHandler(BossOtherBomb* bomb, Player* player, PlayerLightAura* aura);
	~BossOtherBombHandler() override;

	BossOtherBombHandler(const BossOtherBombHandler&) = delete;
	BossOtherBombHandler& operator=(const BossOtherBombHandler&) = delete;

	/// Makes the speed ramp and fills the bomb's launch, arrival and finish slots.
	bool start() override;
	/// Empties the slots it filled.
	bool stop() override;
	void update(float step) override;

	const std::string& getStateKey() override { return _stateKey; }
	// {"State": the flight mode}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	void onBombLaunch();
	void onBombArrived();
	void onBombFinished();

	int getMode() const { return _mode; }
	b2Vec2 getTarget() const { return _target; }
	TimeIncreaser* getSpeedRamp() const { return _speedRamp.get(); }

private:
	void blast();
	void auraHit();
	void fly(float step);
	/// The player's offset along the bomb's own x axis.
	float playerSideOffset() const;
	void driftTarget();
	/// Starts a ramp toward end whose pace is (paceEnd - start) / duration (the drops climb
	/// toward 30 at the pace of a ramp toward 28).
	void startRamp(float duration, float end, float paceEnd);

	BossOtherBomb* _bomb;
	Player* _player;
	PlayerLightAura* _aura;
	int _mode = Idle;
	b2Vec2 _target = b2Vec2(0.0f, 0.0f);
	std::unique_ptr<TimeIncreaser> _speedRamp;
	std::string _stateKey;
	BossHooks _hooks;
};
