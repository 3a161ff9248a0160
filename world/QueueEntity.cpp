/*
 * Has EntityManager forget the entity as it is destroyed.
 */
#include "world/QueueEntity.h"

#include "world/EntityManager.h"

QueueEntity::~QueueEntity()
{
	EntityManager::forgetEverywhere(this);
}
