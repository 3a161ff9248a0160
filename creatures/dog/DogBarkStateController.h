/*
 * Adds no fields of its own; the dog and its skeleton are reached through the base class.
 */
#pragma once

#include "creatures/dog/DogStateController.h"

/// Barking at the player.
class DogBarkStateController final : public DogStateController
{
public:
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
