/*
 * Declares state 7, which holds no data of its own; the inherited exit removes both listeners that
 * its entry sets.
 */
#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess swiping with her paws.
class BossPrincessAttack2StateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 7; }
	void enter() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

private:
	void onComplete() override;
	void onEvent(const std::string& name) override;
};
