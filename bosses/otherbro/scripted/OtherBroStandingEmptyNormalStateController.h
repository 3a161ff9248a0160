#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Stands in his usual cut-scene pose; a strong hit fells him.
class OtherBroStandingEmptyNormalStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
