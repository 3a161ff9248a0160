/*
 * Finishes inside begin, right after the optional call.
 */
#include "level/acts/SimpleAct.h"

#include <utility>

SimpleAct::SimpleAct(std::function<void()> action) : _action(std::move(action)) {}

void SimpleAct::begin()
{
	if (_action)
		_action();
	finish();
}
