#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Lies dead for good; only the first hit on the body still bleeds.
class OtherBroDeadStateController final : public OtherBroStateController
{
public:
	bool wasHit() const { return _hit; }
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;

private:
	bool _hit = false;
};
