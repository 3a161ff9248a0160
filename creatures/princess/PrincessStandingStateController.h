/*
 * Declares the idle state, which keeps the shared per-frame update and adds its own entry and
 * event handling.
 */
#pragma once

#include "creatures/princess/PrincessStateController.h"

/// The princess standing and waiting.
class PrincessStandingStateController final : public PrincessStateController
{
public:
	void enter() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return PrincessStateId::Standing; }
};
