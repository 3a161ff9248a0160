#pragma once

#include "creatures/armormonster/ArmorMonsterStateController.h"

/// An armour monster out of the scene: bodies off, not stepped.
class ArmorMonsterNoneStateController final : public ArmorMonsterStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float) override {}
	int getStateId() const override { return ArmorMonsterStateId::None; }
};
