#pragma once

#include "creatures/princess/PrincessStateController.h"

/// The princess walking after the player, faster the farther he is; touching her hurts.
class PrincessWalkStateController final : public PrincessStateController
{
public:
	void update(float dt) override { walkingUpdate(dt); }
	void enter() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return PrincessStateId::Walk; }

	/// 0 "Walk1", 1 "Walk2", 2 "Walk3".
	int walkVariant = 0;
};
