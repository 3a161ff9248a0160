#pragma once

#include "bosses/bombs/BossOtherBombStateController.h"

/// Dropping to the ground, where it goes off.
class BossOtherBombStandStateController final : public BossOtherBombStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
