/*
 * Steps a changing list of acts and keeps running apart from owning: a finished act leaves
 * _running but stays in _owned, because its own callback may still be on the stack.
 */
#include "level/acts/ActsHandler.h"

#include "level/acts/BaseAct.h"
#include "world/entities/EntityManager.h"

#include <algorithm>

ActsHandler::~ActsHandler()
{
	_running.clear();
	for (BaseAct* act : _owned)
		delete act;
	_owned.clear();
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

void ActsHandler::runAct(BaseAct* act)
{
	if (!act)
		return;
	act->onFinished = [this, act]() { removeAct(act); };
	_running.push_back(act);
	act->start();
	_owned.insert(act);
	// Registers only when the list goes from empty to one act, to match the removal in removeAct.
	if (_running.size() == 1)
		EntityManager::getInstance()->add(this);
	// Comes last because an act may finish inside begin, and removeAct must then find it listed.
	act->begin();
}

void ActsHandler::removeAct(BaseAct* act)
{
	auto found = std::find(_running.begin(), _running.end(), act);
	if (found != _running.end())
	{
		_running.erase(found);
		act->stop();
	}
	if (_running.empty())
		if (EntityManager* manager = EntityManager::peekInstance())
			manager->remove(this);
}

void ActsHandler::fixedUpdate(float step)
{
	// Acts run or finished during the walk change the list under us: walk by position.
	for (size_t i = 0; i < _running.size(); ++i)
		_running[i]->update(step);
}

bool ActsHandler::isRunning(const BaseAct* act) const
{
	return std::find(_running.begin(), _running.end(), act) != _running.end();
}
