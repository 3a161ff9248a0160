#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess knocked over by a dark wave.
class BossPrincessGetStanStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 14; }
	void enter() override;

private:
	void onComplete() override;
};
