/*
 * Gives each fast headless its three emitters, then leaves finding the creatures and running their
 * handlers to the shared set-up.
 */
#include "level/creatures/HeadlessFastSetup.h"

#include "level/creatures/CreatureHookUp.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "creatures/headlessfast/HeadlessFastHandler.h"

namespace HeadlessFastSetup
{
void bindHeadlessFastEffects(HeadlessFast* headless, WorldContent* content)
{
	if (!headless)
		return;
	// The name makes the keys individual, while the base type name only tells the lookup who owns
	// them: "Runner" looks up "RunnerBloodHit", "RunnerBloodDead" and "RunnerParts".
	const std::string name = headless->getName();
	const std::string owner = headless->getBaseTypeName();
	headless->bloodHitParticles = CreatureHookUp::findParticles(content, name + "BloodHit", owner);
	headless->bloodDeadParticles = CreatureHookUp::findParticles(content, name + "BloodDead", owner);
	headless->partsParticles = CreatureHookUp::findParticles(content, name + "Parts", owner);
}

std::vector<HeadlessFastHandler*> setupHeadlessFastEnemies(BaseLevelLogic* logic)
{
	return CreatureHookUp::setupAll<HeadlessFast, HeadlessFastHandler>(logic, "HeadlessFast",
	                                                                   bindHeadlessFastEffects);
}
} // namespace HeadlessFastSetup
