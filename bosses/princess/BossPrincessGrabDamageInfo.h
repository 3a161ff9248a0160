#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

class BossPrincess;

/// The princess's hand closing on the player: the player it reaches is held in that hand.
class BossPrincessGrabDamageInfo final : public DamageInfo
{
public:
	explicit BossPrincessGrabDamageInfo(BossPrincess* grabber) : boss(grabber) {}
	int getType() const override { return DamageType::BossPrincessGrabDamageInfo; }

	BossPrincess* boss;
};
