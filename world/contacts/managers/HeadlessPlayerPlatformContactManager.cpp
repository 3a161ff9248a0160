/*
 * Keeps a platform's clear-of-headless flag in step with contact: a touching pre-solve drops it
 * and the end of contact raises it.
 */
#include "contacts/creatures/HeadlessPlayerPlatformContactManager.h"

#include "objects/mechanisms/PlayerPlatform.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

namespace
{
PlayerPlatform* platformOf(BaseWorldObject* a, BaseWorldObject* b)
{
	// When a is not the platform, b is assumed to be. The cast gives null if it is not, and both
	// callers then do nothing.
	BaseWorldObject* platform = a->getType() == ObjectType::PlayerPlatform ? a : b;
	return dynamic_cast<PlayerPlatform*>(platform);
}
} // namespace

void HeadlessPlayerPlatformContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                    const b2Manifold*)
{
	if (!contact->IsTouching())
		return;
	if (PlayerPlatform* platform = platformOf(a, b))
		platform->setClearOfHeadless(false);
}

void HeadlessPlayerPlatformContactManager::endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact*)
{
	if (PlayerPlatform* platform = platformOf(a, b))
		platform->setClearOfHeadless(true);
}
