#pragma once

#include "creatures/spider/SpiderStateController.h"

/// Standing still, each cycle of waiting told to its handler.
class SpiderWaitingStateController final : public SpiderStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
