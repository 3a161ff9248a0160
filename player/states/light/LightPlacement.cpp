/*
 * Moves particle objects to a body's place and angle, and restarts particle systems.
 */
#include "player/states/light/LightPlacement.h"

#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>

namespace
{
b2Body* mainBodyOf(WorldObject* object)
{
	auto* base = dynamic_cast<BaseWorldObject*>(object);
	return base ? base->getMainBody() : nullptr;
}
} // namespace

void LightPlacement::placeAtBody(WorldObject* object, b2Body* body)
{
	if (!object || !body)
		return;
	// Physics particles take the position directly. Other objects are moved through their main
	// body, and one that has none stays where it is.
	if (auto* particles = dynamic_cast<PhysicsParticles*>(object))
	{
		particles->setPosition(body->GetPosition(), body->GetAngle());
		return;
	}
	if (b2Body* own = mainBodyOf(object))
		own->SetTransform(body->GetPosition(), body->GetAngle());
}

void LightPlacement::restart(ParticlesBody* particles)
{
	if (particles)
		particles->resetSystem();
}
