#pragma once

#include "world/entities/LogicHandler.h"
#include "app/state/IStateble.h"

#include <string>

class BossLarva;
class LarvaSmall;
class Player;

/// Drives one small larva of the boss's brood: towards the player, a bite when close, and death
/// with the boss.
class SmallLarvaHandler final : public LogicHandler, public IStateble
{
public:
	SmallLarvaHandler(LarvaSmall* larva, Player* player, BossLarva* boss);
	~SmallLarvaHandler() override = default;
	SmallLarvaHandler(const SmallLarvaHandler&) = delete;
	SmallLarvaHandler& operator=(const SmallLarvaHandler&) = delete;

	bool start() override { return true; }
	bool stop() override { return true; }
	void update(float dt) override;

	// IStateble: takes part in the saved game without a state of its own.
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

private:
	LarvaSmall* _larva;
	Player* _player;
	BossLarva* _boss;
	std::string _stateKey;
};
