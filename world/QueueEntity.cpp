#include "world/QueueEntity.h"

#include "world/EntityManager.h"
#include "world/EntityQueueManager.h"

QueueEntity::~QueueEntity()
{
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->getQueueManager()->forgetEntity(this);
}
