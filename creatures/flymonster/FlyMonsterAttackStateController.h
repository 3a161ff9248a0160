#pragma once

#include "creatures/flymonster/FlyMonsterStateController.h"

/// A fly monster lashing out with its tentacles while holding its distance; untouchable while
/// it is up in the air.
class FlyMonsterAttackStateController final : public FlyMonsterStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return FlyMonsterStateId::Attack; }

	bool tentacle1Active = false;
	bool tentacle2Active = false;
	/// Kept from one attack to the next.
	bool steering = false;
	bool airborne = false;
	int attackFacing = 1;

private:
	void onSpineEvent(const std::string& name);
};
