#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Falls to his knees at two thirds of his life; the battle handler takes it from there.
class OtherBroTakeDamageHardStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
