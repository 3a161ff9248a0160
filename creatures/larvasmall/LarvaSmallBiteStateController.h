#pragma once

#include "creatures/larvasmall/LarvaSmallStateController.h"

/// A small larva biting; it hurts only while its jaws are closing.
class LarvaSmallBiteStateController final : public LarvaSmallStateController
{
public:
	void enter() override;
	void exit() override { defaultExit(); }
	void handleEvent(int event, void* argument) override { takeHit(event, argument); }
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return LarvaSmallStateId::Bite; }

	bool biteActive = false;
};
