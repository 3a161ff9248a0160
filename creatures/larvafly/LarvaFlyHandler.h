#pragma once

#include "creatures/common/CreatureBehaviourHandler.h"

class LarvaFly;
class Player;

/// Steers one fly larva: up beside the player, a moment's hover, then the dive.
class LarvaFlyHandler final : public CreatureBehaviourHandler
{
public:
	enum State
	{
		Inactive = 0,
		Approach = 1,
		Prepare = 2,
		Attack = 3
	};

	LarvaFlyHandler(LarvaFly* larva, Player* player);

	void update(float dt) override;

	int getState() const { return _behaviourState; }
	float getPrepareTime() const { return _prepareTime; }

private:
	void putCreatureInPlay() override;

	LarvaFly* _larva;
	Player* _player;
	float _prepareTime = 0.0f;
};
