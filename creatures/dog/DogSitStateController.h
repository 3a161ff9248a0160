#pragma once

#include "creatures/dog/DogStateController.h"

/// Sitting at its post until told to get up.
class DogSitStateController final : public DogStateController
{
public:
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;

private:
	bool _gettingUp = false;
};
