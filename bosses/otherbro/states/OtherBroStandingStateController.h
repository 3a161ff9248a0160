#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Stands his ground, sword ready, waiting for the next order.
class OtherBroStandingStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
