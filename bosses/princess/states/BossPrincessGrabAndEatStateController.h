/*
 * Declares a state that both deals and takes damage: getDamageInfo answers for her arms, while
 * handleEvent passes blows on; exit drops the held player.
 */
#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess grabbing at the player to eat it.
class BossPrincessGrabAndEatStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 11; }
	void enter() override;
	void exit() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
