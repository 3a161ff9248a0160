#pragma once

#include "creatures/larvasmall/LarvaSmallStateController.h"

/// A small larva hatching with a scream.
class LarvaSmallBirthStateController final : public LarvaSmallStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	int getStateId() const override { return LarvaSmallStateId::Birth; }
};
