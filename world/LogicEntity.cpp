/*
 * Leaves both update hooks empty and has EntityManager forget a dying entity.
 */
#include "world/LogicEntity.h"

#include "world/EntityManager.h"

void LogicEntity::interpolationUpdate(float) {}

void LogicEntity::postStepUpdate(float) {}

LogicEntity::~LogicEntity()
{
	EntityManager::forgetEverywhere(this);
}
