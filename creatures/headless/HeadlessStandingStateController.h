#pragma once

#include "creatures/headless/HeadlessStateController.h"

/// A headless standing still, ready to walk or swing.
class HeadlessStandingStateController final : public HeadlessStateController
{
public:

	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return HeadlessStateId::Standing; }
};
