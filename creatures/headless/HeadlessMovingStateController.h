#pragma once

#include "creatures/headless/HeadlessStateController.h"

/// A headless walking along its facing until it meets a wall or is stopped.
class HeadlessMovingStateController final : public HeadlessStateController
{
public:
	explicit HeadlessMovingStateController(int direction) : direction(direction) {}

	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return HeadlessStateId::Moving; }

	int direction;
};
