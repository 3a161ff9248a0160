#pragma once

#include "creatures/unborn/UnbornStateController.h"

/// An unborn born of the princess; it can be hurt from the moment it lands.
class UnbornBirthStateController final : public UnbornStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return UnbornStateId::Birth; }

	bool damageable = false;
};
