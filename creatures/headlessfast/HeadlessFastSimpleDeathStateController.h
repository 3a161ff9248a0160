#pragma once

#include "creatures/headlessfast/HeadlessFastStateController.h"

/// A fast headless falling dead, then lying dead for good.
class HeadlessFastSimpleDeathStateController final : public HeadlessFastStateController
{
public:
	/// alreadyDead: lying dead at once, without blood (a load).
	explicit HeadlessFastSimpleDeathStateController(bool alreadyDead) : alreadyDead(alreadyDead) {}

	void update(float dt) override;
	void enter() override;
	void exit() override;
	int getStateId() const override { return HeadlessFastStateId::Dead; }

	const bool alreadyDead;
	bool lying = false;
};
