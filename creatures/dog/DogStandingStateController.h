#pragma once

#include "creatures/dog/DogStateController.h"

/// Standing on guard, waiting for the next order.
class DogStandingStateController final : public DogStateController
{
public:
	void enter() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
