#pragma once

#include "creatures/dog/DogStateController.h"

/// Burst by a knife: the dog vanishes in a spray.
class DogSplashDeathStateController final : public DogStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
