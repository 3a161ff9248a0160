/*
 * Sums step times until the duration is reached; with 0.05 and steps of 0.02 the third update
 * finishes, without a tick.
 */
#include "level/acts/DelayAct.h"

#include <utility>

DelayAct::DelayAct(float duration) : _duration(duration) {}

DelayAct::DelayAct(float duration, std::function<void(float)> onTick)
	: _onTick(std::move(onTick)), _duration(duration)
{
}

void DelayAct::begin()
{
	_elapsed = 0.0f;
}

void DelayAct::update(float dt)
{
	_elapsed += dt;
	if (_elapsed >= _duration)
	{
		finish();
		return;
	}
	if (_onTick)
		_onTick(dt);
}
