/*
 * A recoil that answers only damage: move, sit and attack orders are dropped until the animation
 * ends and Wait takes over.
 */
#pragma once

#include "creatures/flymonster/FlyMonsterStateController.h"

/// A fly monster recoiling from a blow.
class FlyMonsterTakeDamageStateController final : public FlyMonsterStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	void handleEvent(int event, void* argument) override { takeHit(event, argument); }
	int getStateId() const override { return FlyMonsterStateId::TakeDamage; }
};
