#pragma once

#include "creatures/dog/DogStateController.h"

/// A lunge: the dog leaps forward at dash speed with its jaws open.
class DogBiteDashStateController final : public DogStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	bool isAttacking() const { return _attacking; }
	bool isMoving() const { return _moving; }

private:
	bool _attacking = false;
	bool _moving = false;
};
