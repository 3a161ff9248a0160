#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// The dark wave of a cut-scene: it hurts nobody.
class OtherBroDarkWaveEmptyStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
