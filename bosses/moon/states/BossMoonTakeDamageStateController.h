#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The moon flinching from a blow the level script dealt it.
class BossMoonTakeDamageStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 30; }
	void enter() override;
	void exit() override;

protected:
	void onComplete() override;
};
