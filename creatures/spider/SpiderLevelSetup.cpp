/*
 * Connects a level's spiders to the alarm and to their handlers. Both entry points collect the
 * spiders from the world content; one raises their alarm from the light flash hook, the other
 * gives each spider a handler.
 */
#include "creatures/spider/SpiderLevelSetup.h"

#include "app/state/StateFileStorage.h"
#include "content/WorldContent.h"
#include "creatures/spider/Spider.h"
#include "creatures/spider/SpiderHandler.h"
#include "level/logic/ThirdChapterPlanetLevelLogic.h"
#include "level/world/BaseLevelWorld.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

namespace
{
std::vector<Spider*> spidersOf(BaseLevelLogic& logic)
{
	std::vector<Spider*> spiders;
	WorldContent* content = logic.getWorld() ? logic.getWorld()->getWorldContent() : nullptr;
	if (!content)
		return spiders;
	// The cast drops objects that carry the type name but are not of the Spider class.
	for (WorldObject* object : content->findObjectsByType("Spider"))
		if (auto* spider = dynamic_cast<Spider*>(object))
			spiders.push_back(spider);
	return spiders;
}
} // namespace

std::vector<Spider*> collectSpiders(ThirdChapterPlanetLevelLogic& logic)
{
	const std::vector<Spider*> spiders = spidersOf(logic);
	ThirdChapterPlanetLevelLogic* level = &logic;
	// The hook keeps its own copy of the list, so spiders added later get no alarm from it. The
	// player's position is read at the flash, not here.
	logic.lightFlashHook = [level, spiders] {
		Player* player = level->getPlayer();
		b2Body* body = player ? player->getMainBody() : nullptr;
		if (!body)
			return;
		const b2Vec2 at = body->GetPosition();
		for (Spider* spider : spiders)
			spider->raiseAlarm(at.x, at.y);
	};
	return spiders;
}

void setupSpiderHandlers(BaseLevelLogic& logic)
{
	for (Spider* spider : spidersOf(logic))
	{
		auto* handler = new SpiderHandler(spider);
		if (StateFileStorage* storage = logic.getStateStorage())
			storage->addObject(handler);
		logic.addLogicHandler(handler);
	}
}
