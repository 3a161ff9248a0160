/*
 * Removes a piece of wood from the world after a short delay. vanish queues a wait and then a
 * removal on the object's acts, which createView registers for stepping, and _state tracks the
 * progress.
 */
#include "objects/breakables/Wood.h"

#include "app/services/Logger.h"
#include "level/acts/ActsHandler.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/objects/ObjectType.h"

bool Wood::createView()
{
	DefaultWorldObject::createView();
	_sprite = findSprite("Wood");
	if (!_sprite)
		Logger::getInstance()->log("Wood " + getName() + " has no sprite Wood");
	// The vanishing delay runs on the object's acts, stepped with the physics.
	if (ActsHandler* acts = getActsHandler())
		EntityManager::getInstance()->add(acts);
	return true;
}

int Wood::getType()
{
	return ObjectType::Wood;
}

void Wood::vanish()
{
	if (_state != State::Standing)
		return;
	// Set before the act is queued, so a second request during the 0.1 s wait cannot queue another
	// removal.
	_state = State::Vanishing;
	runAct(new SequenceAct({new DelayAct(kVanishDelay), new SimpleAct([this]() {
		                        _state = State::Gone;
		                        _sprite = nullptr;
		                        removeFromWorld();
	                        })}));
}
