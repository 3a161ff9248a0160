#pragma once

#include "bosses/otherbro/OtherBroStateController.h"

/// The dark wave: a ring of darkness that spreads from him and hurts whoever it reaches.
class OtherBroDarkWaveStateController final : public OtherBroStateController
{
public:
	DamageInfo* getDamageInfo(DamageItem* item) override;
	bool isWaveActive() const { return _waveActive; }
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;

private:
	bool _waveActive = false;
	bool _damageWindow = false;
};
