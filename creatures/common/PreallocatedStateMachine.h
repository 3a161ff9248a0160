#pragma once

#include "creatures/common/CreatureParts.h"
#include "creatures/common/CreatureStateSerial.h"

#include <memory>
#include <vector>

class DamageInfo;
class DamageItem;

/// The state switch of a creature that makes one controller per state with its view and
/// switches among them: nothing is allocated or freed at a switch, and a switch to the state
/// that is already current runs its exit and enter again.
template <typename Controller, typename Owner>
class PreallocatedStateMachine final
{
public:
	PreallocatedStateMachine() = default;
	~PreallocatedStateMachine() = default;
	PreallocatedStateMachine(const PreallocatedStateMachine&) = delete;
	PreallocatedStateMachine& operator=(const PreallocatedStateMachine&) = delete;

	/// Keeps a controller (owned from now on) and answers it.
	template <typename T>
	T* add(T* controller)
	{
		_all.emplace_back(controller);
		return controller;
	}

	/// Exit of the current controller; the target (one of ours, or null) is wired and entered.
	void switchTo(Controller* target, const CreatureParts<Owner>& parts)
	{
		if (_current)
			_current->exit();
		++_serial.value;
		_current = target;
		if (target)
		{
			target->wire(parts, &_serial);
			target->enter();
		}
	}

	void update(float dt)
	{
		if (_current)
			_current->update(dt);
	}

	void handleEvent(int event, void* argument)
	{
		if (_current)
			_current->handleEvent(event, argument);
	}

	DamageInfo* getDamageInfo(DamageItem* item) { return _current ? _current->getDamageInfo(item) : nullptr; }

	Controller* current() const { return _current; }
	int currentStateId(int none) const { return _current ? _current->getStateId() : none; }
	const std::vector<std::unique_ptr<Controller>>& all() const { return _all; }
	const CreatureStateSerial& serial() const { return _serial; }

private:
	std::vector<std::unique_ptr<Controller>> _all;
	Controller* _current = nullptr;
	CreatureStateSerial _serial;
};
