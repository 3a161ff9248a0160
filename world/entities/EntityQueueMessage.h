#pragma once

#include <string>

class QueueEntity;

/// A message from one entity to another, delivered after the physics step.
class EntityQueueMessage
{
public:
	EntityQueueMessage(QueueEntity* sender, QueueEntity* receiver) : sender(sender), receiver(receiver) {}
	virtual ~EntityQueueMessage() = default;

	EntityQueueMessage(const EntityQueueMessage&) = delete;
	EntityQueueMessage& operator=(const EntityQueueMessage&) = delete;

	/// The message kind, one of `EntityMessageKind`.
	virtual std::string getType() const = 0;

	/// May be null.
	QueueEntity* sender;
	/// May be null: such a message is dropped undelivered.
	QueueEntity* receiver;
};
