/*
 * Passes each contact callback to a list of managers in the order they were added. No manager can
 * stop the round, so a later one sees the contact as earlier ones left it and may change it again.
 * The list owns its managers and deletes them at the end.
 */
#include "world/contacts/DefaultPreContactSimmetricManager.h"

DefaultPreContactSimmetricManager::DefaultPreContactSimmetricManager() = default;

DefaultPreContactSimmetricManager::~DefaultPreContactSimmetricManager()
{
	for (ObjectSimmetricContactManager* manager : _managers)
		delete manager;
}

void DefaultPreContactSimmetricManager::addGeneralManager(ObjectSimmetricContactManager* manager)
{
	if (!manager)
		return;
	_managers.push_back(manager);
	// A list taken from managersFor earlier may now lack a manager; a changed _revision shows
	// that.
	++_revision;
}

// Keeps the running order. The pointers stay owned by this object and must not be used after it is
// gone.
std::vector<ObjectSimmetricContactManager*> DefaultPreContactSimmetricManager::managersFor(int typeA, int typeB) const
{
	std::vector<ObjectSimmetricContactManager*> found;
	for (ObjectSimmetricContactManager* manager : _managers)
		if (manager->mayActOn(typeA, typeB))
			found.push_back(manager);
	return found;
}

void DefaultPreContactSimmetricManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	for (ObjectSimmetricContactManager* manager : _managers)
		manager->beginContact(a, b, contact);
}

void DefaultPreContactSimmetricManager::endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	for (ObjectSimmetricContactManager* manager : _managers)
		manager->endContact(a, b, contact);
}

void DefaultPreContactSimmetricManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                 const b2Manifold* oldManifold)
{
	for (ObjectSimmetricContactManager* manager : _managers)
		manager->preSolve(a, b, contact, oldManifold);
}

void DefaultPreContactSimmetricManager::postSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                                  const b2ContactImpulse* impulse)
{
	for (ObjectSimmetricContactManager* manager : _managers)
		manager->postSolve(a, b, contact, impulse);
}
