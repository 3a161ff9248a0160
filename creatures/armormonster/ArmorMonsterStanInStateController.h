#pragma once

#include "creatures/armormonster/ArmorMonsterStateController.h"

/// An armour monster reeling as its barrier breaks.
class ArmorMonsterStanInStateController final : public ArmorMonsterStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	int getStateId() const override { return ArmorMonsterStateId::StanIn; }
};
