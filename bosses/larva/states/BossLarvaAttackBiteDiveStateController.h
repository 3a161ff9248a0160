#pragma once

#include "bosses/larva/BossLarvaStateController.h"

/// The larva bursting out of the ground jaws first; nothing touches it meanwhile.
class BossLarvaAttackBiteDiveStateController final : public BossLarvaStateController
{
public:
	int getStateId() const override { return 9; }
	void enter() override;
	bool handle(int, DamageInfo*) override { return false; }
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;

private:
	bool _biteWindow = false;
	bool _bitten = false;
};
