#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Jumps into a portal and waits for the script.
class OtherBroJumpPortalStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
