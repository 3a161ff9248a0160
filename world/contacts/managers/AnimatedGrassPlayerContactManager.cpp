#include "contacts/player/AnimatedGrassPlayerContactManager.h"

#include "world/objects/BaseWorldObject.h"
#include "world/objects/CollidableObject.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_contact.h>

void AnimatedGrassPlayerContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	const bool grassIsA = a->getType() == ObjectType::AnimatedGrass;
	auto* grass = dynamic_cast<CollidableObject*>(grassIsA ? a : b);
	BaseWorldObject* player = grassIsA ? b : a;
	b2Body* body = player->getMainBody();
	// Only the animation and a sound change here; no body is touched inside the step.
	if (grass && body)
		grass->onCollision(body, nullptr);
	contact->SetEnabled(false);
}

void AnimatedGrassPlayerContactManager::preSolve(BaseWorldObject*, BaseWorldObject*, b2Contact* contact,
                                                 const b2Manifold*)
{
	// Box2D enables every contact again before each solve.
	contact->SetEnabled(false);
}
