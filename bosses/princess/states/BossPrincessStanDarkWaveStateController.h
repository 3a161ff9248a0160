#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess lying stunned by the dark wave.
class BossPrincessStanDarkWaveStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 15; }
	void enter() override;
	void handleEvent(int event, void* argument) override;
};
