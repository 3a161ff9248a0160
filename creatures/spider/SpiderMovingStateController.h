#pragma once

#include "creatures/spider/SpiderStateController.h"

/// Walking or running in its facing until a wall or an order stops it.
class SpiderMovingStateController final : public SpiderStateController
{
public:
	explicit SpiderMovingStateController(int requestedKind);
	void update(float dt) override;
	void enter() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
	/// 5 walks, 10 runs; anything else keeps the pace.
	void setSpeedKind(int kind);

private:
	int _mode = 0;
	int _requestedKind;
};
