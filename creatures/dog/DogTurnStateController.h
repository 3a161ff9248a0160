#pragma once

#include "creatures/dog/DogStateController.h"

/// Turning round to face the other way.
class DogTurnStateController final : public DogStateController
{
public:
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
