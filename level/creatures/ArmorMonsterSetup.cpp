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
	const std::string name = monster->getName();
	monster->hitParticles = CreatureHookUp::findParticles(content, name + "HitParticles");
	monster->auraDamageParticles = CreatureHookUp::findParticles(content, name + "AuraDamageParticles");
	monster->partsParticles = CreatureHookUp::findParticles(content, name + "Parts");
	monster->groundScratchLeftParticles = CreatureHookUp::findParticles(content, name + "GroundScratchLeft");
	monster->groundScratchRightParticles = CreatureHookUp::findParticles(content, name + "GroundScratchRight");
	monster->strongGroundHitParticles = CreatureHookUp::findParticles(content, name + "StrongGroundHit");
	monster->weakGroundHitParticles = CreatureHookUp::findParticles(content, name + "WeakGroundHit");
}

std::vector<ArmorMonsterHandler*> setupArmorMonsters(BaseLevelLogic* logic)
{
	return CreatureHookUp::setupAll<ArmorMonster, ArmorMonsterHandler>(logic, "ArmorMonster", bindArmorMonsterEffects);
}
} // namespace ArmorMonsterSetup
