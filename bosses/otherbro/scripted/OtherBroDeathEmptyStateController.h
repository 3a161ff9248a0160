/*
 * Declares the scripted fall, a state that drops all events and gives way when its animation
 * completes.
 */
#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Falls in a cut-scene.
class OtherBroDeathEmptyStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
