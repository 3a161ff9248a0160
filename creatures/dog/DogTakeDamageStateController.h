#pragma once

#include "creatures/dog/DogStateController.h"

/// Flinching from a blow that did not kill.
class DogTakeDamageStateController final : public DogStateController
{
public:
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
