#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Conjures a bomb in his hand and throws it.
class OtherBroSphereStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;

private:
	bool _born = false;
	bool _flown = false;
};
