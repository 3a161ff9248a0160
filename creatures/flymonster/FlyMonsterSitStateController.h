#pragma once

#include "creatures/flymonster/FlyMonsterStateController.h"

/// A fly monster asleep on its perch.
class FlyMonsterSitStateController final : public FlyMonsterStateController
{
public:
	void enter() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return FlyMonsterStateId::Sit; }
};
