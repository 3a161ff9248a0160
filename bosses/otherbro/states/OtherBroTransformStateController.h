#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// Grows tentacles at one third of his life.
class OtherBroTransformStateController final : public OtherBroStateController
{
public:
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
