#pragma once

#include "creatures/larvasmall/LarvaSmallStateController.h"

/// A small larva dying (burnt by light or struck); it switches itself off at the end.
class LarvaSmallDeathStateController final : public LarvaSmallStateController
{
public:
	explicit LarvaSmallDeathStateController(bool light) : byLight(light) {}
	void enter() override;
	void exit() override { completionOnlyExit(); }
	int getStateId() const override
	{
		return finished ? LarvaSmallStateId::DeathFinished : LarvaSmallStateId::DeathRunning;
	}

	bool byLight;
	bool finished = false;
};
