#pragma once

#include "bosses/moon/BossMoonStateController.h"

/// The moon grabbing at the player to eat it; a miss sends it flying again.
class BossMoonEatStateController final : public BossMoonStateController
{
public:
	int getStateId() const override { return 24; }
	void enter() override;
	void exit() override;
	bool handle(int event) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

protected:
	void onComplete() override;
	void onEvent(const std::string& name) override;

private:
	bool _biteActive = false;
};
