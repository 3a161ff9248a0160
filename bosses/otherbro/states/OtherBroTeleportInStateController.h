#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Sinks into darkness and waits there, out of reach.
class OtherBroTeleportInStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
