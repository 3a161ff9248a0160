/*
 * Declares state 6, which supplies its own entry, event, damage and skeleton callbacks and relies
 * on the inherited update and exit.
 */
#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess striking the ground with a paw.
class BossPrincessAttack1StateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 6; }
	void enter() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
