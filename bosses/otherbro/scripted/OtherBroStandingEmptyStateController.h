#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Stands unarmed in a cut-scene; a strong hit fells him.
class OtherBroStandingEmptyStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
