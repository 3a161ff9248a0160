/*
 * Queue message that tells the receiver which platform fixture was touched and by which other
 * fixture. Both pointers are borrowed, so they are good only while the fixtures exist.
 */
#pragma once

#include "world/entities/EntityQueueMessage.h"

class b2Fixture;

/// Something touched a one-sided platform.
class OneSidePlatformContactMessage final : public EntityQueueMessage
{
public:
	OneSidePlatformContactMessage(QueueEntity* sender, QueueEntity* receiver, b2Fixture* platformFixture,
	                              b2Fixture* otherFixture)
		: EntityQueueMessage(sender, receiver), platformFixture(platformFixture), otherFixture(otherFixture)
	{
	}

	std::string getType() const override;

	b2Fixture* platformFixture;
	b2Fixture* otherFixture;
};
