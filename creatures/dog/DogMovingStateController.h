#pragma once

#include "creatures/dog/DogStateController.h"

/// Walking or running in its facing.
class DogMovingStateController final : public DogStateController
{
public:
	DogMovingStateController(int direction, float paceFactor);
	void update(float dt) override;
	void enter() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;

private:
	/// 0.5 walks, 1.0 runs; anything else leaves the pace as it is.
	void setPace(float factor);

	int _paceKind = 0;
	int _direction;
	float _paceFactor;
};
