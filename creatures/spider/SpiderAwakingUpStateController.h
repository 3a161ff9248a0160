#pragma once

#include "creatures/spider/SpiderStateController.h"

/// Dropping out of its sleep onto its legs.
class SpiderAwakingUpStateController final : public SpiderStateController
{
public:
	void enter() override;
	int getStateId() const override;
};
