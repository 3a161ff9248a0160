#pragma once

#include "world/EntityQueueMessageDispatcher.h"

/// Gives every message to its receiver.
class EntityQueueDefaultMessageDispatcher final : public EntityQueueMessageDispatcher
{
public:
	void dispatch(EntityQueueMessage* message) override;
};
