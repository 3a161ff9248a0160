#pragma once

#include "creatures/spider/SpiderStateController.h"

/// Turning round; the facing flips at the animation's "Turn" event.
class SpiderTurnStateController final : public SpiderStateController
{
public:
	void enter() override;
	int getStateId() const override;
};
