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
	const std::string name = monster->getName();
	monster->hitParticles = CreatureHookUp::findParticles(content, name + "HitParticles");
	monster->partsParticles = CreatureHookUp::findParticles(content, name + "Parts");
}

std::vector<FlyMonsterHandler*> setupFlyMonsters(BaseLevelLogic* logic)
{
	return CreatureHookUp::setupAll<FlyMonster, FlyMonsterHandler>(logic, "FlyMonster", bindFlyMonsterEffects);
}
} // namespace FlyMonsterSetup
