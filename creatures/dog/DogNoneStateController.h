#pragma once

#include "creatures/dog/DogStateController.h"

/// The dog out of play: hidden, still, its bodies off; deaf to everything.
class DogNoneStateController final : public DogStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
};
