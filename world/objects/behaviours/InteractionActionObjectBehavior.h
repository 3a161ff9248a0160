#pragma once

class InteractionActionObject;

/// How the player's Action works on an object that a level script has wrapped; the plain one
/// just lets the object act.
class InteractionActionObjectBehavior
{
public:
	InteractionActionObjectBehavior() = default;
	virtual ~InteractionActionObjectBehavior() = default;

	InteractionActionObjectBehavior(const InteractionActionObjectBehavior&) = delete;
	InteractionActionObjectBehavior& operator=(const InteractionActionObjectBehavior&) = delete;

	/// The player acts on the object: by default its own action runs.
	virtual void onAction(InteractionActionObject* object);
};
