/*
 * Looks up an armour monster's seven particle companions by names built from its own, and hands
 * that step to the shared creature set-up, which runs it before constructing each handler.
 */
#include "level/creatures/ArmorMonsterSetup.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/armormonster/ArmorMonsterHandler.h"
#include "level/creatures/CreatureHookUp.h"

namespace ArmorMonsterSetup
{
void bindArmorMonsterEffects(ArmorMonster* monster, WorldContent* content)
{
	if (!monster)
		return;
	// Each key is the monster's name plus a suffix: one named "Guard" looks up
	// "GuardHitParticles", "GuardParts" and so on. Renaming a monster in the level therefore means
	// renaming its companions too.
	const std::string name = monster->getName();
	const std::string owner = monster->getBaseTypeName();
	monster->hitParticles = CreatureHookUp::findParticles(content, name + "HitParticles", owner);
	monster->auraDamageParticles = CreatureHookUp::findParticles(content, name + "AuraDamageParticles", owner);
	monster->partsParticles = CreatureHookUp::findParticles(content, name + "Parts", owner);
	monster->groundScratchLeftParticles = CreatureHookUp::findParticles(content, name + "GroundScratchLeft", owner);
	monster->groundScratchRightParticles = CreatureHookUp::findParticles(content, name + "GroundScratchRight", owner);
	monster->strongGroundHitParticles = CreatureHookUp::findParticles(content, name + "StrongGroundHit", owner);
	monster->weakGroundHitParticles = CreatureHookUp::findParticles(content, name + "WeakGroundHit", owner);
}

std::vector<ArmorMonsterHandler*> setupArmorMonsters(BaseLevelLogic* logic)
{
	return CreatureHookUp::setupAll<ArmorMonster, ArmorMonsterHandler>(logic, "ArmorMonster", bindArmorMonsterEffects);
}
} // namespace ArmorMonsterSetup
