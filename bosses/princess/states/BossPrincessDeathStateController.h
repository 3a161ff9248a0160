/*
 * Declares the death state, which overrides exit too because leaving it must set the skeleton back
 * to normal speed.
 */
#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess dying.
class BossPrincessDeathStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 22; }
	void enter() override;
	void exit() override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
