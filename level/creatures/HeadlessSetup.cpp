/*
 * Gives each headless its three emitters, as the binding step that the shared set-up runs ahead of
 * each handler's construction.
 */
#include "level/creatures/HeadlessSetup.h"

#include "level/creatures/CreatureHookUp.h"
#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessHandler.h"

namespace HeadlessSetup
{
void bindHeadlessEffects(Headless* headless, WorldContent* content)
{
	if (!headless)
		return;
	// Two headless need different names to get emitters of their own, because the keys are built
	// from the name: "H1" looks up "H1BloodHit".
	const std::string name = headless->getName();
	const std::string owner = headless->getBaseTypeName();
	headless->bloodHitParticles = CreatureHookUp::findParticles(content, name + "BloodHit", owner);
	headless->bloodDeadParticles = CreatureHookUp::findParticles(content, name + "BloodDead", owner);
	headless->partsParticles = CreatureHookUp::findParticles(content, name + "Parts", owner);
}

std::vector<HeadlessHandler*> setupHeadlessEnemies(BaseLevelLogic* logic)
{
	return CreatureHookUp::setupAll<Headless, HeadlessHandler>(logic, "Headless", bindHeadlessEffects);
}
} // namespace HeadlessSetup
