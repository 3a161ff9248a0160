#pragma once

#include "bosses/princess/BossPrincessStateController.h"

#include "app/helpers/TimeIncreaser.h"

/// The princess bursting into the fight with a scream and a fading aura.
class BossPrincessAppearingStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 23; }
	void enter() override;
	void update(float dt) override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
	void scream();
	void fadeAura(float dt);
	TimeIncreaser _auraRamp{1.0f, 1.0f, 0.0f};
	int _step = 0;
};
