#pragma once

#include "creatures/headless/HeadlessStateController.h"

/// A headless's double swing: each arm hurts only while its window is open.
class HeadlessAttackStateController final : public HeadlessStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return HeadlessStateId::Attack; }

	bool leftWindowOpen = false;
	bool rightWindowOpen = false;
};
