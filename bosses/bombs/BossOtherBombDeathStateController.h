/*
 * State for a dying bomb: it holds still, takes no events and ends in None.
 */
#pragma once

#include "bosses/bombs/BossOtherBombStateController.h"

/// Fading out, killed by the light.
class BossOtherBombDeathStateController final : public BossOtherBombStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
