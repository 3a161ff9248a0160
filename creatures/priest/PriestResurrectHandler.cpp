/*
 * Times how long each watched headless has been dead, collects those due to be raised and asks the
 * priest for the ritual. The raising itself happens later, in the callback that the priest's
 * ritual state calls on an animation event.
 */
#include "creatures/priest/PriestResurrectHandler.h"

#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessEvent.h"
#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestEvent.h"

PriestResurrectHandler::PriestResurrectHandler(Priest* priest, const std::vector<Headless*>& headless)
	: _priest(priest), _headless(headless)
{
}

PriestResurrectHandler::~PriestResurrectHandler()
{
	*_alive = false;
}

bool PriestResurrectHandler::stop()
{
	if (_priest)
		_priest->resurrectEventCallback = nullptr;
	return true;
}

void PriestResurrectHandler::update(float dt)
{
	for (Headless* headless : _headless)
	{
		if (!headless)
			continue;
		const int state = headless->getStateId();
		// emplace leaves an existing entry alone, so the time keeps adding up instead of
		// restarting at 0 on each update.
		if (state == HeadlessStateId::Dead)
			_deadTime.emplace(headless, 0.0f);
		else if (state == HeadlessStateId::Resurrect)
			_deadTime.erase(headless);
	}
	for (auto& entry : _deadTime)
	{
		entry.second += dt;
		Headless* headless = entry.first;
		if (entry.second >= kRaiseDelay && headless->getStateId() == HeadlessStateId::Dead &&
		    headless->resurrectable)
			_toRaise.insert(headless);
	}
	// Until the priest is in the ritual, the command is sent again on each update, which covers
	// states that ignore it.
	if (_toRaise.empty() || !_priest || _priest->getStateId() == PriestStateId::Resurrect)
		return;
	_priest->sendEvent(PriestEvent::Resurrect);
	// The callback holds its own share of the flag, so it can still read it after this handler is
	// gone.
	std::shared_ptr<bool> alive = _alive;
	_priest->resurrectEventCallback = [this, alive](Priest*) {
		if (!*alive)
			return;
		// Each goes to whatever state the headless is in now; one that has meanwhile been
		// squashed or taken out of play simply ignores it.
		for (Headless* headless : _toRaise)
			headless->sendEvent(HeadlessEvent::Resurrect);
		// Emptied so that later events of the same ritual raise nobody twice.
		_toRaise.clear();
	};
}
