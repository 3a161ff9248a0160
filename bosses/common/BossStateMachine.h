#pragma once

#include "bosses/common/BossStateController.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

/// The state switch every boss shares. A switch is mostly asked for from inside the running
/// state's own event, update or skeleton listener, so the state it replaces is kept alive and
/// freed only at the next step, after the new state's update; every state left in one step
/// (a new state's enter may switch again) waits there, none is lost or freed twice.
template <class Controller>
class BossStateMachine final
{
	static_assert(std::is_base_of<BossStateController, Controller>::value,
	              "boss states derive from BossStateController");

public:
	/// wire gives a new state its boss (owner, skeleton, bodies) just before its enter.
	explicit BossStateMachine(std::function<void(Controller&)> wire = {}) : _wire(std::move(wire)) {}
	/// Frees every state without running exit: the boss's nodes may be gone already.
	~BossStateMachine() { clear(); }

	BossStateMachine(const BossStateMachine&) = delete;
	BossStateMachine& operator=(const BossStateMachine&) = delete;

	/// Exits the running state and keeps it until the next step; then wires and enters next
	/// (null leaves the boss without a state).
	void setState(Controller* next)
	{
		if (_current)
		{
			_current->exit();
			_retired.push_back(_current);
		}
		_current = next;
		if (!next)
			return;
		if (_wire)
			_wire(*next);
		next->enter();
	}

	/// The running state's update, then the states left before or during it are freed.
	void update(float step)
	{
		if (_current)
			_current->update(step);
		freeRetired();
	}

	void freeRetired()
	{
		// A destructor cannot switch, but the list is taken first so nothing runs over it.
		std::vector<Controller*> retired;
		retired.swap(_retired);
		for (Controller* state : retired)
			delete state;
	}

	/// Drops every state, running or left, without exit.
	void clear()
	{
		Controller* current = _current;
		_current = nullptr;
		delete current;
		freeRetired();
	}

	void sendEvent(int event, void* argument = nullptr)
	{
		if (_current)
			_current->handleEvent(event, argument);
	}

	DamageInfo* getDamageInfo(DamageItem* item) { return _current ? _current->getDamageInfo(item) : nullptr; }

	/// The running state's id, or noState when there is none.
	int getStateId(int noState) const { return _current ? _current->getStateId() : noState; }

	Controller* current() const { return _current; }
	/// How many left states wait for the next step.
	size_t retiredCount() const { return _retired.size(); }

private:
	std::function<void(Controller&)> _wire;
	Controller* _current = nullptr;
	std::vector<Controller*> _retired;
};
