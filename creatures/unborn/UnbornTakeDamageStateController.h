#pragma once

#include "creatures/unborn/UnbornStateController.h"

/// An unborn flinching; blows do nothing meanwhile.
class UnbornTakeDamageStateController final : public UnbornStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	int getStateId() const override { return UnbornStateId::TakeDamage; }
};
