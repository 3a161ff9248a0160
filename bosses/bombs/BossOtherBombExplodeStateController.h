#pragma once

#include "bosses/bombs/BossOtherBombStateController.h"

/// Going off: the blast hurts what it reaches.
class BossOtherBombExplodeStateController final : public BossOtherBombStateController
{
public:
	DamageInfo* getDamageInfo(DamageItem* item) override;
	void enter() override;
	void exit() override;
	void update(float step) override;
	void handleEvent(int event, void* argument) override;
	int getStateId() const override;
};
