#pragma once

#include "creatures/headlessfast/HeadlessFastStateController.h"

/// A fast headless flinching; blows do nothing until it stands again.
class HeadlessFastTakeDamageStateController final : public HeadlessFastStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	int getStateId() const override { return HeadlessFastStateId::TakeDamage; }
};
