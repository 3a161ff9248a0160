#pragma once

#include <functional>

/// The side of a level object that the player works with the Action command.
class InteractionActionObject
{
public:
	virtual ~InteractionActionObject() = default;

	/// The player's Action reached the object; by default the level script's hook runs.
	virtual void onPlayerAction()
	{
		if (actionHook)
			actionHook();
	}

	std::function<void()> actionHook;

protected:
	InteractionActionObject() = default;
};
