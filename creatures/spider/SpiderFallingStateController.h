#pragma once

#include "creatures/spider/SpiderStateController.h"

/// Falling after walking off an edge.
class SpiderFallingStateController final : public SpiderStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	int getStateId() const override;
};
