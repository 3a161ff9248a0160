/*
 * Calls the receiver's handler directly, and passes over a message whose receiver is null or was
 * forgotten.
 */
#include "world/entities/EntityQueueDefaultMessageDispatcher.h"

#include "world/entities/EntityQueueMessage.h"
#include "world/entities/QueueEntity.h"

void EntityQueueDefaultMessageDispatcher::dispatch(EntityQueueMessage* message)
{
	if (message && message->receiver)
		message->receiver->handleQueueMessage(message);
}
