#pragma once

#include "bosses/bombs/BossOtherBombStateController.h"

/// Being born in the boss's hand; deaf to everything until it can fly.
class BossOtherBombBirthStateController final : public BossOtherBombStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
