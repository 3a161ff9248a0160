#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess hidden before the fight, held on the first frame of her rising.
class BossPrincessHiddenStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 1; }
	void enter() override;
	void exit() override;
};
