#pragma once

#include "creatures/flymonster/FlyMonsterStateController.h"

/// A fly monster switched off: body off, not stepped.
class FlyMonsterNoneStateController final : public FlyMonsterStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float) override {}
	int getStateId() const override { return FlyMonsterStateId::None; }
};
