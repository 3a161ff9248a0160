/*
 * Declares the one-shot state that plays a landing, then gives way to waiting.
 */
#pragma once

#include "creatures/spider/SpiderStateController.h"

/// Landing from a fall.
class SpiderLandingStateController final : public SpiderStateController
{
public:
	void enter() override;
	int getStateId() const override;
};
