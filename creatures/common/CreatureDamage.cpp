/*
 * Sorts incoming hits by their type and attack kind, and passes the player's hits on to the play
 * report. The functions keep nothing between calls; playerBlow builds on counts, and
 * reportPlayerHit on isPlayers.
 */
#include "creatures/common/CreatureDamage.h"

#include "app/services/PlayReport.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/objects/WorldObject.h"

namespace CreatureDamage
{
bool counts(const DamageInfo* info)
{
	return info && info->getDamage() > 0.0f;
}

const PlayerAttackDamageInfo* playerBlow(const DamageInfo* info)
{
	// A null info stops at counts, so its type is never asked for; a hit of 0 damage also gives
	// null here.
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

bool isPlayers(const DamageInfo* info)
{
	if (!info)
		return false;
	// Only the type matters here, so a player's hit with 0 damage still passes.
	switch (info->getType())
	{
	case DamageType::PlayerAttackDamageInfo:
	case DamageType::PlayerLightAuraDamageInfo:
	case DamageType::PlayerExplosionDamageInfo:
		return true;
	default:
		return false;
	}
}

void reportPlayerHit(const WorldObject* creature, const DamageInfo* info, bool killed)
{
	if (!creature || !isPlayers(info))
		return;
	PlayReport& report = PlayReport::get();
	// The hurt is noted even when nothing is being recorded; the detailed damage and death notes
	// below are made only during a recording.
	report.noteHurt(PlayReport::kPlayer, creature->getBaseTypeName(), killed);
	if (!report.isRecording())
		return;
	report.noteDamage(PlayReport::kPlayer, PlayReport::kPlayer, creature->getName(), creature->getBaseTypeName());
	if (killed)
		report.noteDied(creature->getName(), creature->getBaseTypeName());
}
} // namespace CreatureDamage
