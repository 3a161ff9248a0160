/*
 * Steps through walkingUpdate in place of the base class's defaultUpdate, while orders can turn it
 * or end the walk.
 */
#pragma once

#include "creatures/flymonster/FlyMonsterStateController.h"

/// A fly monster chasing the player.
class FlyMonsterWalkStateController final : public FlyMonsterStateController
{
public:
	void enter() override;
	void update(float dt) override { walkingUpdate(dt); }
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return FlyMonsterStateId::Walk; }
};
