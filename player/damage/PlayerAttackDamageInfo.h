#pragma once

#include "world/damage/DamageInfo.h"

class Player;

/// A hit of the player's shovel or knife; creatures read the attack type for their reaction and
/// the serial so that one swing hurts them once.
class PlayerAttackDamageInfo final : public DamageInfo
{
public:
	PlayerAttackDamageInfo(Player* player, int attackType, int attackSerial);

	int getType() const override;
	/// The strong shovel swings and the strong knife.
	bool isStrongAttack() const;
	/// Every knife swing.
	bool isKnifeAttack() const;

	Player* player;
	int attackType;
	int attackSerial;
};
