#pragma once

#include "creatures/princess/PrincessStateController.h"

/// The princess out of the scene: invisible, untouchable, not stepped.
class PrincessNoneStateController final : public PrincessStateController
{
public:
	void enter() override;
	void exit() override;
	int getStateId() const override { return PrincessStateId::None; }
};
