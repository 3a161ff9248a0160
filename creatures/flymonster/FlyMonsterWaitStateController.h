/*
 * The resting point between orders, whose enter and exit are a pair that starts and stops its
 * sound.
 */
#pragma once

#include "creatures/flymonster/FlyMonsterStateController.h"

/// A fly monster hovering in place.
class FlyMonsterWaitStateController final : public FlyMonsterStateController
{
public:
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return FlyMonsterStateId::Wait; }
};
