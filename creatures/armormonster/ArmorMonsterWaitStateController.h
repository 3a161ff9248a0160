#pragma once

#include "creatures/armormonster/ArmorMonsterStateController.h"

/// An armour monster on guard where it stands.
class ArmorMonsterWaitStateController final : public ArmorMonsterStateController
{
public:
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return ArmorMonsterStateId::Wait; }
};
