/*
 * Removes a dying entity, as sender or receiver, from every live manager's messages.
 */
#include "world/entities/QueueEntity.h"

#include "world/entities/EntityManager.h"

QueueEntity::~QueueEntity()
{
	EntityManager::forgetEverywhere(this);
}
