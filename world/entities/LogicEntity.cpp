/*
 * Gives entities empty default hooks and unregisters them when they are destroyed.
 */
#include "world/entities/LogicEntity.h"

#include "world/entities/EntityManager.h"

void LogicEntity::interpolationUpdate(float) {}

void LogicEntity::postStepUpdate(float) {}

LogicEntity::~LogicEntity()
{
	EntityManager::forgetEverywhere(this);
}
