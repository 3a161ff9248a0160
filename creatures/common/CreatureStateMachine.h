#pragma once

#include "creatures/common/CreatureParts.h"
#include "creatures/common/CreatureStateSerial.h"

#include <utility>
#include <vector>

class DamageInfo;
class DamageItem;

/// The state switch of a creature that makes a new controller at every switch. It owns the
/// current controller and the ones replaced since the last fixed update; a replaced one is
/// deleted only by the next `update`, after the current controller's update has returned, so a
/// controller may switch its creature from inside its own update, event or listener and go on.
template <typename Controller, typename Owner>
class CreatureStateMachine final
{
public:
	CreatureStateMachine() = default;
	~CreatureStateMachine()
	{
		delete _current;
		for (Controller* controller : _replaced)
			delete controller;
	}
	CreatureStateMachine(const CreatureStateMachine&) = delete;
	CreatureStateMachine& operator=(const CreatureStateMachine&) = delete;

	/// Exit of the current controller, which is set aside; then next (owned from now on, may be
	/// null) is wired and entered.
	void setState(Controller* next, const CreatureParts<Owner>& parts)
	{
		Controller* old = _current;
		if (old)
		{
			old->exit();
			_replaced.push_back(old);
		}
		++_serial.value;
		_current = next;
		if (next)
		{
			next->wire(parts, &_serial);
			next->enter();
		}
	}

	/// The current controller's update, then the replaced controllers are deleted.
	void update(float dt)
	{
		if (_current)
		{
			Busy busy(_busy);
			_current->update(dt);
		}
		deleteReplaced();
	}

	/// Deletes the replaced controllers, unless a controller's update or event is running.
	void deleteReplaced()
	{
		if (_busy > 0 || _replaced.empty())
			return;
		std::vector<Controller*> replaced;
		replaced.swap(_replaced);
		for (Controller* controller : replaced)
			delete controller;
	}

	/// The event to the current controller; nothing without one.
	void handleEvent(int event, void* argument)
	{
		if (!_current)
			return;
		Busy busy(_busy);
		_current->handleEvent(event, argument);
	}

	DamageInfo* getDamageInfo(DamageItem* item) { return _current ? _current->getDamageInfo(item) : nullptr; }

	Controller* current() const { return _current; }
	/// The current controller's state id, or none without one.
	int currentStateId(int none) const { return _current ? _current->getStateId() : none; }
	/// Replaced controllers still waiting to be deleted.
	const std::vector<Controller*>& replaced() const { return _replaced; }
	const CreatureStateSerial& serial() const { return _serial; }

private:
	struct Busy
	{
		explicit Busy(int& count) : _count(count) { ++_count; }
		~Busy() { --_count; }
		int& _count;
	};

	Controller* _current = nullptr;
	std::vector<Controller*> _replaced;
	CreatureStateSerial _serial;
	int _busy = 0;
};
