#pragma once

#include "creatures/priest/PriestStateController.h"

/// A priest dying, then lying dead; nothing reaches it any more.
class PriestDeathStateController final : public PriestStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return PriestStateId::Death; }

	bool deadShown = false;
};
