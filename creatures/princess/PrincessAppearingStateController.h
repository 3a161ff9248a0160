#pragma once

#include "app/helpers/TimeIncreaser.h"
#include "creatures/princess/PrincessStateController.h"

/// The princess materialising: her aura contracts to a point, then she fades in and cries.
class PrincessAppearingStateController final : public PrincessStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override { faceMovement(); }
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return PrincessStateId::Appearing; }

	/// 0 waiting, 1 contracting, 2 done.
	int phase = 0;

private:
	TimeIncreaser _contractRamp{0.0f, 0.0f, 0.0f};
};
