#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Picks up the knife in a cut-scene.
class OtherBroTakeKnifeStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
