#pragma once

#include "creatures/dog/DogStateController.h"

/// One bite; the jaw hurts between its attack events.
class DogBiteStateController final : public DogStateController
{
public:
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	bool isAttacking() const { return _attacking; }

private:
	bool _attacking = false;
};
