/*
 * Looks up the priest's three particle effects by name in the level content and stores them as
 * plain pointers, which the priest does not delete.
 */
#include "creatures/priest/PriestSetup.h"

#include "creatures/common/CreatureHookUp.h"
#include "creatures/priest/Priest.h"

namespace PriestSetup
{
void bindPriestEffects(Priest* priest, WorldContent* content)
{
	if (!priest)
		return;
	priest->groundHitParticles = CreatureHookUp::findParticles(content, "PriestHitGroundParticles");
	priest->bloodHitParticles = CreatureHookUp::findParticles(content, "PriestBloodHit");
	priest->bloodDeadParticles = CreatureHookUp::findParticles(content, "PriestBloodDead");
}
} // namespace PriestSetup
