#pragma once

class DamageInfo;
class PlayerAttackDamageInfo;
class WorldObject;

// How a creature reads the hits that reach it.
namespace CreatureDamage
{
/// A hit that can count at all: an info with damage above 0.
bool counts(const DamageInfo* info);
/// The player's shovel or knife blow in the info (type 1, damage above 0), or null.
const PlayerAttackDamageInfo* playerBlow(const DamageInfo* info);
/// Weak shovel and knife swings (kinds 0, 1, 4, 5).
bool isWeakAttack(const PlayerAttackDamageInfo& blow);
/// Strong shovel swings and the strong knife (kinds 2, 3, 6).
bool isStrongAttack(const PlayerAttackDamageInfo& blow);
/// Every knife swing (kinds 4, 5, 6).
bool isKnifeAttack(const PlayerAttackDamageInfo& blow);
/// The player's own hit: a blow, its light aura or its explosion.
bool isPlayers(const DamageInfo* info);
/// The play report hears that the player's hit reached the creature or boss (killed: it died of
/// it). Hits of anything else are not the player's doing and stay out of it.
void reportPlayerHit(const WorldObject* creature, const DamageInfo* info, bool killed = false);
} // namespace CreatureDamage
