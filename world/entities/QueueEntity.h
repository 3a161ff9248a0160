#pragma once

class EntityQueueMessage;

/// A receiver of queued entity messages. The message stays owned by the queue.
class QueueEntity
{
public:
	virtual void handleQueueMessage(EntityQueueMessage* message) = 0;

protected:
	QueueEntity() = default;
	/// Pending messages that name this entity forget it, so none reaches a dead receiver.
	~QueueEntity();
};
