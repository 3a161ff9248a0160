/*
 * Follows a height that is set from outside and derives the movement state from each change, so
 * the owner can choose its pose and sounds.
 */
#include "objects/spikes/SimpleSpikePositionValueProvider.h"

#include "app/state/ObjectState.h"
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
	// Tests the height before the change: going from 0.495 to 0.52 starts the up sound.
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
	// Overrides the direction found above: rising from 0.2 to 0.25 still ends as kRestDown, the
	// state for which Spike deals no damage.
	if (value <= kHarmlessHeight)
		_state = kRestDown;
}

bool SimpleSpikePositionValueProvider::load(ObjectState* state)
{
	// The base load moves a resting spike to exactly 0 or 1, so the saved height has to be put
	// back after it.
	SpikePositionValueProvider::load(state);
	const Json::Value record = state ? state->getState() : Json::Value();
	if (!record.isObject())
		return true;
	// Its rest is a height given from outside (low is enough), not an end: the height stays as saved.
	if (record["currentValue"].isNumeric())
		_value = record["currentValue"].asFloat();
	if (record["speed"].isNumeric())
		holdMover(_value, record["speed"].asFloat());
	return true;
}
