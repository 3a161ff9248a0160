#pragma once

#include "creatures/larvasmall/LarvaSmallStateController.h"

/// A small larva flinching from a blow; blows do nothing meanwhile.
class LarvaSmallTakeDamageStateController final : public LarvaSmallStateController
{
public:
	void enter() override;
	void exit() override { completionOnlyExit(); }
	int getStateId() const override { return LarvaSmallStateId::TakeDamage; }
};
