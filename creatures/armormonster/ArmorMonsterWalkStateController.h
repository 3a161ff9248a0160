/*
 * Declares the walking state, which replaces the default update with the walking one, so the
 * monster moves while it is current.
 */
#pragma once

#include "creatures/armormonster/ArmorMonsterStateController.h"

/// An armour monster striding after the player.
class ArmorMonsterWalkStateController final : public ArmorMonsterStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float dt) override { walkingUpdate(dt); }
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return ArmorMonsterStateId::Walk; }
};
