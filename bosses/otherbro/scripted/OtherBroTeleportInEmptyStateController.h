#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Vanishes in a cut-scene and waits for the script.
class OtherBroTeleportInEmptyStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
