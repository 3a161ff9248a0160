/*
 * Supplies the type id that marks a message as a particle hit.
 */
#include "world/contacts/HitPhysicsParticleMessage.h"

#include "world/entities/EntityMessageKind.h"

std::string HitPhysicsParticleMessage::getType() const
{
	return EntityMessageKind::HIT_PHYSICS_PARTICLE;
}
