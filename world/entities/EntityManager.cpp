/*
 * Steps the registered entities through the fixed, post-step and interpolation passes and lets
 * them come and go while a pass runs. Each pass goes through runPass, which walks a snapshot, so
 * add and remove can change the registry freely. postStepAll also drives the message queue once
 * its pass is done. Every manager lists itself in g_liveManagers, which is how a dying entity or
 * receiver reaches all of them through forgetEverywhere without knowing who holds it.
 */
#include "world/entities/EntityManager.h"

#include "world/entities/EntityQueueDefaultMessageDispatcher.h"
#include "world/entities/EntityQueueManager.h"
#include "world/entities/LogicEntity.h"

#include <algorithm>

namespace
{
EntityManager* g_entityManager = nullptr;
/// Every manager alive (one per running level; tests may make their own).
std::vector<EntityManager*> g_liveManagers;
} // namespace

EntityManager::EntityManager()
	: _queue(new EntityQueueManager())
{
	_queue->setDefaultDispatcher(new EntityQueueDefaultMessageDispatcher());
	g_liveManagers.push_back(this);
}

EntityManager::~EntityManager()
{
	// Leaves the list before the queue goes, so a forgetEverywhere call made while messages and
	// dispatchers are being deleted no longer reaches this manager.
	g_liveManagers.erase(std::remove(g_liveManagers.begin(), g_liveManagers.end(), this), g_liveManagers.end());
	delete _queue;
	if (g_entityManager == this)
		g_entityManager = nullptr;
}

void EntityManager::forgetEverywhere(LogicEntity* entity)
{
	for (EntityManager* manager : g_liveManagers)
		manager->remove(entity);
}

void EntityManager::forgetEverywhere(const QueueEntity* receiver)
{
	for (EntityManager* manager : g_liveManagers)
		manager->_queue->forgetEntity(receiver);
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

template <typename Call>
void EntityManager::runPass(Call call)
{
	if (_passDepth > 0)
	{
		// A pass started from inside a pass: keep the outer snapshot intact.
		std::vector<LogicEntity*> snapshot = _entities;
		// remove nulls entries in _pass only, not in this local copy, so each entity is looked up
		// again before its call.
		for (LogicEntity* entity : snapshot)
			if (contains(entity))
				call(entity);
		return;
	}
	++_passDepth;
	_pass.assign(_entities.begin(), _entities.end());
	// Slots are read as the loop reaches them. If A removes B while {A, B, C} runs, _pass becomes
	// {A, null, C} and C is still called next.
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
	// Runs after the pass, so messages pushed from postStepUpdate are in the batch too.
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
	// Nulled instead of erased: erasing would shift the slots under the index of the running loop
	// and skip an entity.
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
