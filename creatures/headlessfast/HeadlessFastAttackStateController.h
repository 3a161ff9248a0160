#pragma once

#include "creatures/headlessfast/HeadlessFastStateController.h"

/// A fast headless's one-handed swing, hurting only while its window is open.
class HeadlessFastAttackStateController final : public HeadlessFastStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return HeadlessFastStateId::Attack; }

	bool damageWindowOpen = false;
};
