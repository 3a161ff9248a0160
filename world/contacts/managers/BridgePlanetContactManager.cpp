/*
 * Tells the bridge of a pair, on whichever side it is, that it has touched the other object.
 */
#include "contacts/objects/BridgePlanetContactManager.h"

#include "objects/bridges/Bridge.h"
#include "world/objects/ObjectType.h"

void BridgePlanetContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact*)
{
	if (auto* bridge = dynamic_cast<Bridge*>(a->getType() == ObjectType::Bridge ? a : b))
		bridge->onHitGround();
}
