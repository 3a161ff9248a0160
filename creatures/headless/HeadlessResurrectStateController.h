#pragma once

#include "creatures/headless/HeadlessStateController.h"

/// A dead headless rising again at the priest's ritual.
class HeadlessResurrectStateController final : public HeadlessStateController
{
public:

	void update(float dt) override;
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return HeadlessStateId::Resurrect; }
};
