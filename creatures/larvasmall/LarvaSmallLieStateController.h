#pragma once

#include "creatures/larvasmall/LarvaSmallStateController.h"

/// A small larva lying in wait for its handler's next order.
class LarvaSmallLieStateController final : public LarvaSmallStateController
{
public:
	void enter() override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return LarvaSmallStateId::Lie; }
};
