/*
 * Describes one hit of a player's attack and sorts it by strength and weapon. The constructor
 * stores its arguments untouched; both queries compare only the attack type.
 */
#include "player/damage/PlayerAttackDamageInfo.h"

#include "player/damage/PlayerAttackType.h"
#include "world/damage/DamageType.h"

PlayerAttackDamageInfo::PlayerAttackDamageInfo(Player* player_, int attackType_, int attackSerial_)
	: player(player_), attackType(attackType_), attackSerial(attackSerial_)
{
}

int PlayerAttackDamageInfo::getType() const
{
	return DamageType::PlayerAttackDamageInfo;
}

bool PlayerAttackDamageInfo::isStrongAttack() const
{
	return attackType == PlayerAttackType::ShovelStrong1 || attackType == PlayerAttackType::ShovelStrong2 ||
	       attackType == PlayerAttackType::KnifeStrong;
}

bool PlayerAttackDamageInfo::isKnifeAttack() const
{
	// KnifeStrong answers yes both here and in isStrongAttack.
	return attackType == PlayerAttackType::KnifeWeak1 || attackType == PlayerAttackType::KnifeWeak2 ||
	       attackType == PlayerAttackType::KnifeStrong;
}
