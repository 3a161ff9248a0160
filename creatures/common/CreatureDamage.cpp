#include "creatures/common/CreatureDamage.h"

#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageType.h"

namespace CreatureDamage
{
bool counts(const DamageInfo* info)
{
	return info && info->getDamage() > 0.0f;
}

const PlayerAttackDamageInfo* playerBlow(const DamageInfo* info)
{
	if (!counts(info) || info->getType() != DamageType::PlayerAttackDamageInfo)
		return nullptr;
	return dynamic_cast<const PlayerAttackDamageInfo*>(info);
}

bool isWeakAttack(const PlayerAttackDamageInfo& blow)
{
	switch (blow.attackType)
	{
	case 0:
	case 1:
	case 4:
	case 5:
		return true;
	default:
		return false;
	}
}

bool isStrongAttack(const PlayerAttackDamageInfo& blow)
{
	return blow.isStrongAttack();
}

bool isKnifeAttack(const PlayerAttackDamageInfo& blow)
{
	return blow.isKnifeAttack();
}
} // namespace CreatureDamage
