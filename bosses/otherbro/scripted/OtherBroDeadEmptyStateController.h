#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Lies felled in a cut-scene until the player strikes again.
class OtherBroDeadEmptyStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
