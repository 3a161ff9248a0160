#pragma once

#include <vector>

class ArmorMonster;
class ArmorMonsterHandler;
class BaseLevelLogic;
class WorldContent;

// The level set-up of the armour monsters: companions by name, then one running handler each.
namespace ArmorMonsterSetup
{
/// "<name>HitParticles", "AuraDamageParticles", "Parts", "GroundScratchLeft",
/// "GroundScratchRight", "StrongGroundHit", "WeakGroundHit" (null when missing).
void bindArmorMonsterEffects(ArmorMonster* monster, WorldContent* content);
/// Every "ArmorMonster" of the level, in content order: its effects, a handler registered with
/// the level's checkpoint file and started. Answers the handlers (the level logic owns them).
std::vector<ArmorMonsterHandler*> setupArmorMonsters(BaseLevelLogic* logic);
} // namespace ArmorMonsterSetup
