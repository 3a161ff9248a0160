#pragma once

#include "bosses/bombs/BossOtherBombStateController.h"

/// Hidden and asleep until the boss makes it be born.
class BossOtherBombNoneStateController final : public BossOtherBombStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
