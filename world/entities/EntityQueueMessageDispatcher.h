#pragma once

class EntityQueueMessage;

/// Hands a queued message to whoever should see it.
class EntityQueueMessageDispatcher
{
public:
	virtual ~EntityQueueMessageDispatcher() = default;
	virtual void dispatch(EntityQueueMessage* message) = 0;
};
