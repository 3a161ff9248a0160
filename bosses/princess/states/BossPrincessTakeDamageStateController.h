#pragma once

#include "bosses/princess/BossPrincessStateController.h"

/// The princess flinching from a blow (kept for the scripts; nothing enters it today).
class BossPrincessTakeDamageStateController final : public BossPrincessStateController
{
public:
	int getStateId() const override { return 21; }
	void enter() override;

private:
	void onComplete() override;
};
