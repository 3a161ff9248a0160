#include "level/logic/ThirdChapterPlanetLevelLogic.h"

#include "app/services/Logger.h"
#include "content/WorldContent.h"
#include "level/world/BaseLevelWorld.h"
#include "player/Player.h"
#include "player/PlayerLightAura.h"
#include "world/handlers/LightAuraHandler.h"
#include "world/objects/RepairableObject.h"
#include "world/objects/WorldObject.h"

#include <box2d/b2_body.h>

ThirdChapterPlanetLevelLogic::ThirdChapterPlanetLevelLogic(BaseLevelWorld* world) : PlanetLevelLogic(world) {}

ThirdChapterPlanetLevelLogic::~ThirdChapterPlanetLevelLogic() = default;

void ThirdChapterPlanetLevelLogic::setupLevel()
{
	PlanetLevelLogic::setupLevel();
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	_lightAura = dynamic_cast<PlayerLightAura*>(content->findObjectByName("PlayerLightAura"));
	if (!_lightAura)
	{
		// Without the aura neither the flash nor the repair handler has anything to work on.
		Logger::getInstance()->log("ThirdChapterPlanetLevelLogic - no PlayerLightAura: the light aura is left out");
		return;
	}
	if (_player)
		_player->lightFlashCallback = [this]() { onLightFlash(); };
	std::vector<RepairableObject*> repairables;
	for (WorldObject* object : content->getObjects())
		if (auto* repairable = dynamic_cast<RepairableObject*>(object))
			repairables.push_back(repairable);
	addLogicHandler(new LightAuraHandler(_lightAura, repairables));
}

void ThirdChapterPlanetLevelLogic::onLightFlash()
{
	if (!_lightAura || _lightAura->getAuraState() != PlayerLightAura::Idle)
		return;
	// The light leaves from the player's hand, turned as the player stands.
	if (_player && _player->getMainBody())
		_lightAura->teleport(_player->getLightBonePosition(), _player->getMainBody()->GetAngle());
	_lightAura->startLight();
	if (lightFlashHook)
		lightFlashHook();
}
