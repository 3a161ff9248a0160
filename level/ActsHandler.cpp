/*
 * Owns its acts and steps them in order, joining the entity manager with each new act and leaving
 * it when the list is empty.
 */
#include "level/ActsHandler.h"

#include "level/BaseAct.h"
#include "world/EntityManager.h"

ActsHandler::~ActsHandler()
{
	for (BaseAct* act : _acts)
		delete act;
}

void ActsHandler::runAct(BaseAct* act)
{
	if (!act)
		return;
	_acts.push_back(act);
	act->begin();
	EntityManager::getInstance()->add(this);
}

void ActsHandler::fixedUpdate(float step)
{
	for (size_t i = 0; i < _acts.size();)
	{
		// After an erase the next act sits at i, so i stays put.
		BaseAct* act = _acts[i];
		act->update(step);
		if (act->isDone())
		{
			_acts.erase(_acts.begin() + static_cast<long>(i));
			delete act;
		}
		else
			++i;
	}
	if (_acts.empty())
		EntityManager::getInstance()->remove(this);
}
