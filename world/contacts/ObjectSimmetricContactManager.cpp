/*
 * Empty default reactions, so a manager overrides only the events it needs.
 */
#include "world/contacts/ObjectSimmetricContactManager.h"

void ObjectSimmetricContactManager::beginContact(BaseWorldObject*, BaseWorldObject*, b2Contact*) {}

void ObjectSimmetricContactManager::endContact(BaseWorldObject*, BaseWorldObject*, b2Contact*) {}

void ObjectSimmetricContactManager::preSolve(BaseWorldObject*, BaseWorldObject*, b2Contact*, const b2Manifold*) {}

void ObjectSimmetricContactManager::postSolve(BaseWorldObject*, BaseWorldObject*, b2Contact*,
                                              const b2ContactImpulse*)
{
}

// Answering true keeps a manager in the chain of every pair, so one without an override is never
// skipped.
bool ObjectSimmetricContactManager::mayActOn(int, int) const
{
	return true;
}
