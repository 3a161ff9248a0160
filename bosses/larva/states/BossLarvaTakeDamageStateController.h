#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The stunned larva flinching after a strong blow on its heart.
class BossLarvaTakeDamageStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 12; }
	void enter() override;
	void exit() override;

protected:
	void onComplete() override;
};
