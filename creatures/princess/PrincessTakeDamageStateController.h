#pragma once

#include "creatures/princess/PrincessStateController.h"

/// The princess flinching from a blow; blows do nothing meanwhile.
class PrincessTakeDamageStateController final : public PrincessStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	int getStateId() const override { return PrincessStateId::TakeDamage; }
};
