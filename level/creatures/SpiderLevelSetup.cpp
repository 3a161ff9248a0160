/*
 * Wires a level's spiders in two independent parts, the light-flash alarm and the running
 * handlers, each of which finds the spiders in the content for itself.
 */
#include "level/creatures/SpiderLevelSetup.h"

#include "level/creatures/CreatureHookUp.h"
#include "creatures/spider/Spider.h"
#include "creatures/spider/SpiderHandler.h"
#include "level/logic/ThirdChapterPlanetLevelLogic.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

std::vector<Spider*> collectSpiders(ThirdChapterPlanetLevelLogic& logic)
{
	const std::vector<Spider*> spiders = CreatureHookUp::findAll<Spider>(CreatureHookUp::contentOf(&logic), "Spider");
	ThirdChapterPlanetLevelLogic* level = &logic;
	// The hook keeps its own copy of the list, but of raw pointers: the level and the spiders must
	// outlive it, and spiders added later are not alarmed.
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
	for (Spider* spider : CreatureHookUp::findAll<Spider>(CreatureHookUp::contentOf(&logic), "Spider"))
	{
		// Built here from the spider alone, whereas setupAll would pass the player as well.
		auto* handler = new SpiderHandler(spider);
		CreatureHookUp::startHandler(&logic, handler, handler);
	}
}
