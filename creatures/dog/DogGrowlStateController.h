#pragma once

#include "creatures/dog/DogStateController.h"

/// Growling, cornered; the handler counts the growls.
class DogGrowlStateController final : public DogStateController
{
public:
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
