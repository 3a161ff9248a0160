#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// A fast lunge along the ground with the sword out.
class OtherBroDashStateController final : public OtherBroStateController
{
public:
	DamageInfo* getDamageInfo(DamageItem* item) override;
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;

private:
	bool _movementWindow = false;
	bool _damageWindow = false;
	bool _firstDashSeen = false;
};
