#include "level/creatures/PriestSetup.h"

#include "level/creatures/CreatureHookUp.h"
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
