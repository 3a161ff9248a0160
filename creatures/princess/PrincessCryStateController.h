#pragma once

#include "creatures/princess/PrincessStateController.h"

/// The princess crying where she stands; touching her hurts.
class PrincessCryStateController final : public PrincessStateController
{
public:
	void enter() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return PrincessStateId::Cry; }
};
