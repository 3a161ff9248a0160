#pragma once

#include "creatures/dog/DogStateController.h"

/// Flattened by a trap or a falling cage.
class DogSquashDeathStateController final : public DogStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
