#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Catches his breath after a combo or a dark wave: the player's chance.
class OtherBroRestStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
