#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva surfacing; it stays on the last frame until it is told what next.
class BossLarvaDiveUpStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 3; }
	void enter() override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
