#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The fallen moon's last swing with its right arm.
class BossMoonLastAttackStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 29; }
	void enter() override;
	void exit() override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;

private:
	bool _rightArmActive = false;
};
