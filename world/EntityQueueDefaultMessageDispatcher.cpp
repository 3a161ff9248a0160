/*
 * Calls the receiver's own handler and drops a null message or one without a receiver.
 */
#include "world/EntityQueueDefaultMessageDispatcher.h"

#include "world/EntityQueueMessage.h"
#include "world/QueueEntity.h"

void EntityQueueDefaultMessageDispatcher::dispatch(EntityQueueMessage* message)
{
	if (message && message->receiver)
		message->receiver->handleQueueMessage(message);
}
