#pragma once

#include "world/entities/EntityQueueMessageDispatcher.h"

/// Gives every message to its receiver.
class EntityQueueDefaultMessageDispatcher final : public EntityQueueMessageDispatcher
{
public:
	void dispatch(EntityQueueMessage* message) override;
};
