/*
 * Finishes on an update whose condition holds; an empty condition keeps it waiting.
 */
#include "level/acts/ConditionAct.h"

#include <utility>

ConditionAct::ConditionAct(std::function<bool(float)> condition) : _condition(std::move(condition)) {}

void ConditionAct::update(float dt)
{
	if (!_condition || !_condition(dt))
		return;
	_state = ActState::Finished;
	finish();
}
