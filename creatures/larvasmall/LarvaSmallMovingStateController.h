#pragma once

#include "creatures/larvasmall/LarvaSmallStateController.h"

/// A small larva crawling; it pushes only between its "move_start" and "move_stop" events.
class LarvaSmallMovingStateController final : public LarvaSmallStateController
{
public:
	explicit LarvaSmallMovingStateController(int facing) : direction(facing) {}
	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return LarvaSmallStateId::Moving; }

	int direction;
	bool moving = false;
};
