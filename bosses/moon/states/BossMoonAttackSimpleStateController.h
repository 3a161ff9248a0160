#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The moon swinging its arms at the ground; only a swinging arm hurts.
class BossMoonAttackSimpleStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 23; }
	void enter() override;
	void exit() override;
	bool handle(int event) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;

private:
	bool _leftArmActive = false;
	bool _rightArmActive = false;
};
