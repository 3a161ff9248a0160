#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The caught moon smashing the catcher; every part of it hurts meanwhile.
class BossMoonAttackCatcherStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 22; }
	void enter() override;
	void exit() override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
