#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Walks or runs toward his facing; cannot be hurt while on the move.
class OtherBroMovingStateController final : public OtherBroStateController
{
public:
	OtherBroMovingStateController(int direction, int speedMode);
	/// 5 slow, 10 normal, 15 run; an unknown mode or the current one changes nothing.
	void setSpeedMode(int mode);
	int getSpeedIndex() const { return _speedIndex; }
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;

private:
	int _speedIndex = 0;
	int _direction;
	int _requestedMode;
};
