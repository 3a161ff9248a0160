#pragma once

#include <functional>
#include <memory>

class InteractionActionObjectBehavior;

/// The side of a level object that the player works with the Action command.
class InteractionActionObject
{
public:
	virtual ~InteractionActionObject();

	InteractionActionObject(const InteractionActionObject&) = delete;
	InteractionActionObject& operator=(const InteractionActionObject&) = delete;

	/// The object's own action; by default the level script's action runs. True when it did
	/// something (a throw started, a state left, the script's action ran): only then has the
	/// player used the object.
	virtual bool onPlayerAction();
	/// What the player's Action does: through the script's behaviour when there is one, else
	/// the object's own action.
	void performAction();
	/// The object's own action as the player's Action runs it (a behaviour that lets it act
	/// calls this): onPlayerAction runs, and the play report notes the object as acted on when
	/// it did something.
	void runOwnAction();

	/// A level script's wrap around the action (owned).
	std::unique_ptr<InteractionActionObjectBehavior> behaviour;
	/// What acting on the object does, for objects without an action of their own.
	std::function<void()> action;

protected:
	InteractionActionObject();
};
