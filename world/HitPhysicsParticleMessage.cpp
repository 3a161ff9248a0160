/*
 * Gives the message's type as the shared EntityMessageKind constant.
 */
#include "world/HitPhysicsParticleMessage.h"

#include "world/EntityMessageKind.h"

std::string HitPhysicsParticleMessage::getType() const
{
	return EntityMessageKind::HIT_PHYSICS_PARTICLE;
}
