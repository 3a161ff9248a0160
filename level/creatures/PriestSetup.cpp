/*
 * Hands a priest three emitters under fixed names, without the priest's own name in them, so
 * priests bound from the same content ask for the same emitters.
 */
#include "level/creatures/PriestSetup.h"

#include "level/creatures/CreatureHookUp.h"
#include "creatures/priest/Priest.h"

namespace PriestSetup
{
void bindPriestEffects(Priest* priest, WorldContent* content)
{
	if (!priest)
		return;
	const std::string owner = priest->getBaseTypeName();
	priest->groundHitParticles = CreatureHookUp::findParticles(content, "PriestHitGroundParticles", owner);
	priest->bloodHitParticles = CreatureHookUp::findParticles(content, "PriestBloodHit", owner);
	priest->bloodDeadParticles = CreatureHookUp::findParticles(content, "PriestBloodDead", owner);
}
} // namespace PriestSetup
