/*
 * Queue message that carries the body of the particle to the receiver. The pointer is borrowed, so
 * it is good only while that body exists.
 */
#pragma once

#include "world/entities/EntityQueueMessage.h"

class b2Body;

/// A physics particle hit something.
class HitPhysicsParticleMessage final : public EntityQueueMessage
{
public:
	HitPhysicsParticleMessage(QueueEntity* sender, QueueEntity* receiver, b2Body* particleBody)
		: EntityQueueMessage(sender, receiver), particleBody(particleBody)
	{
	}

	std::string getType() const override;

	b2Body* particleBody;
};
