#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess screaming from the ground, then lying lit until the level moves her on.
class BossPrincessStanScreamCryStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 24; }
	void enter() override;

private:
	void onComplete() override;
	int _loopStarted = 0;
};
