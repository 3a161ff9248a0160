/*
 * Gives each fly monster its two emitters before the shared set-up constructs its handler.
 */
#include "level/creatures/FlyMonsterSetup.h"

#include "level/creatures/CreatureHookUp.h"
#include "creatures/flymonster/FlyMonster.h"
#include "creatures/flymonster/FlyMonsterHandler.h"

namespace FlyMonsterSetup
{
void bindFlyMonsterEffects(FlyMonster* monster, WorldContent* content)
{
	if (!monster)
		return;
	// The keys start with the monster's own name: one named "Bat" looks up "BatHitParticles" and
	// "BatParts", so the level's names must match exactly.
	const std::string name = monster->getName();
	const std::string owner = monster->getBaseTypeName();
	monster->hitParticles = CreatureHookUp::findParticles(content, name + "HitParticles", owner);
	monster->partsParticles = CreatureHookUp::findParticles(content, name + "Parts", owner);
}

std::vector<FlyMonsterHandler*> setupFlyMonsters(BaseLevelLogic* logic)
{
	return CreatureHookUp::setupAll<FlyMonster, FlyMonsterHandler>(logic, "FlyMonster", bindFlyMonsterEffects);
}
} // namespace FlyMonsterSetup
