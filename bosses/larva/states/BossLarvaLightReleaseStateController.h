#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva recovering from the stun with a slam of its head.
class BossLarvaLightReleaseStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 13; }
	void enter() override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;

private:
	bool _smashWindow = false;
};
