#pragma once

#include "creatures/larvasmall/LarvaSmallStateController.h"

/// A small larva turning round; it faces the other way from the "turn" event on.
class LarvaSmallTurnStateController final : public LarvaSmallStateController
{
public:
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override { takeHit(event, argument); }
	int getStateId() const override { return LarvaSmallStateId::Turn; }
};
