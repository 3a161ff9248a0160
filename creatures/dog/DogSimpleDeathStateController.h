#pragma once

#include "creatures/dog/DogStateController.h"

/// Falling dead from a shovel blow.
class DogSimpleDeathStateController final : public DogStateController
{
public:
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
