/*
 * Keeps the registered entities and calls them phase by phase, each pass working from a snapshot
 * so that entities can be added or removed during a call. The shared instance is made on first
 * use. Entities are not owned here and must be removed before they are destroyed.
 */
#include "world/EntityManager.h"

#include "world/EntityQueueDefaultMessageDispatcher.h"
#include "world/EntityQueueManager.h"
#include "world/LogicEntity.h"

#include <algorithm>

namespace
{
EntityManager* g_entityManager = nullptr;
}

EntityManager::EntityManager()
	: _queue(new EntityQueueManager())
{
	_queue->setDefaultDispatcher(new EntityQueueDefaultMessageDispatcher());
}

EntityManager::~EntityManager()
{
	delete _queue;
	if (g_entityManager == this)
		g_entityManager = nullptr;
}

EntityManager* EntityManager::getInstance()
{
	if (!g_entityManager)
		g_entityManager = new EntityManager();
	return g_entityManager;
}

EntityManager* EntityManager::peekInstance()
{
	return g_entityManager;
}

void EntityManager::destroyInstance()
{
	delete g_entityManager;
	g_entityManager = nullptr;
}

// An entity added during a pass waits for the next one. A nested pass uses its own copy and checks
// membership before each call, since remove only blanks entries in _pass.
template <typename Call>
void EntityManager::runPass(Call call)
{
	if (_passDepth > 0)
	{
		// A pass started from inside a pass: keep the outer snapshot intact.
		std::vector<LogicEntity*> snapshot = _entities;
		for (LogicEntity* entity : snapshot)
			if (contains(entity))
				call(entity);
		return;
	}
	++_passDepth;
	_pass.assign(_entities.begin(), _entities.end());
	for (size_t i = 0; i < _pass.size(); ++i)
		if (LogicEntity* entity = _pass[i])
			call(entity);
	_pass.clear();
	--_passDepth;
}

void EntityManager::fixedUpdateAll(float step)
{
	runPass([step](LogicEntity* entity) { entity->fixedUpdate(step); });
}

void EntityManager::postStepAll(float step)
{
	runPass([step](LogicEntity* entity) { entity->postStepUpdate(step); });
	// Messages are processed after the pass, once the entities have had their post-step call.
	_queue->update(step);
	_queue->process();
}

void EntityManager::interpolateAll(float alpha)
{
	runPass([alpha](LogicEntity* entity) { entity->interpolationUpdate(alpha); });
}

void EntityManager::add(LogicEntity* entity)
{
	if (entity && !contains(entity))
		_entities.push_back(entity);
}

void EntityManager::remove(LogicEntity* entity)
{
	auto found = std::find(_entities.begin(), _entities.end(), entity);
	if (found == _entities.end())
		return;
	_entities.erase(found);
	// Blanking the entry instead of erasing it keeps the running loop's index right and stops a
	// call to a removed entity.
	if (_passDepth > 0)
		std::replace(_pass.begin(), _pass.end(), entity, static_cast<LogicEntity*>(nullptr));
}

EntityQueueManager* EntityManager::getQueueManager()
{
	return _queue;
}

bool EntityManager::contains(const LogicEntity* entity) const
{
	return std::find(_entities.begin(), _entities.end(), entity) != _entities.end();
}
