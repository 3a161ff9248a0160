#include "objects/spikes/SimpleSpikePositionValueProvider.h"

#include "objects/spikes/Spike.h"

#include <cmath>

SimpleSpikePositionValueProvider::SimpleSpikePositionValueProvider(Spike* owner) : SpikePositionValueProvider(owner)
{
	if (owner)
		_value = owner->getAnimationProgress();
}

void SimpleSpikePositionValueProvider::setValue(float value)
{
	const float old = _value;
	const bool passingMiddle = std::fabs(old - 0.5f) <= 0.01f;
	if (value > old)
	{
		_state = kMovingUp;
		if (passingMiddle && _owner)
			_owner->startUpSound();
	}
	else if (value < old)
	{
		_state = kMovingDown;
		if (passingMiddle && _owner)
			_owner->startDownSound();
	}
	else
		_state = old <= 0.1f ? kRestDown : kRestUp;
	_value = value;
	if (value <= kHarmlessHeight)
		_state = kRestDown;
}
