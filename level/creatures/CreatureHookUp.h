#pragma once

#include "content/WorldContent.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/world/BaseLevelWorld.h"

#include <string>
#include <vector>

class IStateble;
class LogicHandler;
class PhysicsParticles;

// How a level hands its creatures their companions and starts their handlers.
namespace CreatureHookUp
{
/// The level's particle emitter of that name, a companion of the owner (the creature's class);
/// null, with a particles miss, when missing or of another kind.
PhysicsParticles* findParticles(WorldContent* content, const std::string& name, const std::string& owner);
/// The handler's state joins the level's checkpoint file (when the level keeps one) and the
/// level logic takes the handler, which starts it and runs it every fixed step.
void startHandler(BaseLevelLogic* logic, LogicHandler* handler, IStateble* state);
WorldContent* contentOf(BaseLevelLogic* logic);

/// Every object of the registry key that is of the creature class, in content order.
template <typename Creature>
std::vector<Creature*> findAll(WorldContent* content, const std::string& typeName)
{
	std::vector<Creature*> found;
	if (!content)
		return found;
	for (WorldObject* object : content->findObjectsByType(typeName))
		if (auto* creature = dynamic_cast<Creature*>(object))
			found.push_back(creature);
	return found;
}

/// For every creature of the key: bind (creature, content) hands over its companions, then a
/// new Handler (creature, player) is registered and started. Answers the handlers (owned by the
/// level logic).
template <typename Creature, typename Handler, typename Bind>
std::vector<Handler*> setupAll(BaseLevelLogic* logic, const std::string& typeName, Bind bind)
{
	std::vector<Handler*> handlers;
	WorldContent* content = contentOf(logic);
	if (!content)
		return handlers;
	for (Creature* creature : findAll<Creature>(content, typeName))
	{
		bind(creature, content);
		auto* handler = new Handler(creature, logic->getPlayer());
		startHandler(logic, handler, handler);
		handlers.push_back(handler);
	}
	return handlers;
}
} // namespace CreatureHookUp
