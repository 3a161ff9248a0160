#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva collapsing under the light on its head.
class BossLarvaLightStanEnterStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 10; }
	void enter() override;
	void exit() override;
	bool handle(int, DamageInfo*) override { return false; }

protected:
	void onComplete() override;
};
