#pragma once

#include "world/objects/behaviours/InteractionActionObjectBehavior.h"

#include <functional>

/// A level script's wrap around an object's action: a step before, a condition that may refuse
/// the action, and a step after it.
class CustomBeforeAfterPlayerActionBehavior final : public InteractionActionObjectBehavior
{
public:
	CustomBeforeAfterPlayerActionBehavior() = default;
	~CustomBeforeAfterPlayerActionBehavior() override = default;

	/// before, then the condition (false: nothing more), the object's own action, after.
	void onAction(InteractionActionObject* object) override;

	/// Asked after before; false refuses the action and skips after. Empty counts as true.
	std::function<bool()> condition;
	/// Runs once the object has acted.
	std::function<void()> after;
	/// Runs first at every Action, whatever the condition answers.
	std::function<void()> before;
};
