/*
 * Holds the steps the creature set-ups share: reaching the world content, finding emitters and
 * starting handlers.
 */
#include "level/creatures/CreatureHookUp.h"

#include "app/state/StateFileStorage.h"
#include "view/particles/PhysicsParticles.h"
#include "world/entities/LogicHandler.h"

namespace CreatureHookUp
{
PhysicsParticles* findParticles(WorldContent* content, const std::string& name, const std::string& owner)
{
	return PhysicsParticles::findNamed(content, name, owner);
}

// A null logic or a missing world gives null, which findAll and setupAll turn into an empty
// result.
WorldContent* contentOf(BaseLevelLogic* logic)
{
	BaseLevelWorld* world = logic ? logic->getWorld() : nullptr;
	return world ? world->getWorldContent() : nullptr;
}

void startHandler(BaseLevelLogic* logic, LogicHandler* handler, IStateble* state)
{
	if (!logic || !handler)
		return;
	// Saving is optional: with no state or no storage the handler still starts.
	if (state)
		if (StateFileStorage* storage = logic->getStateStorage())
			storage->addObject(state);
	logic->addLogicHandler(handler);
}
} // namespace CreatureHookUp
