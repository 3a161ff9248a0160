#pragma once

#include "creatures/priest/PriestStateController.h"

/// A priest turning round; it faces the other way and stands when the turn ends.
class PriestTurnStateController final : public PriestStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return PriestStateId::Turn; }
};
