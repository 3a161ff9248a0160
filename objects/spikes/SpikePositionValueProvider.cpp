#include "objects/spikes/SpikePositionValueProvider.h"

#include "app/helpers/SpeedIncreaser.h"
#include "objects/spikes/Spike.h"
#include "app/state/ObjectState.h"

#include <cmath>

namespace
{
constexpr float kDown = 0.0f;
constexpr float kUp = 1.0f;

float number(const Json::Value& value, const char* key, float fallback)
{
	return value[key].isNumeric() ? value[key].asFloat() : fallback;
}
} // namespace

SpikePositionValueProvider::SpikePositionValueProvider(Spike* owner)
    : _mover(std::make_unique<SpeedIncreaser>(0.0f, 0.0f, 1.0f))
    , _owner(owner)
    , _stateKey("SpikePositionValueProvider" + (owner ? owner->getStateKey() : std::string()))
{
}

SpikePositionValueProvider::~SpikePositionValueProvider() = default;

void SpikePositionValueProvider::runTo(float target, float speed)
{
	// A zero time would make an infinite (or, with no way to go, a NaN) speed: start at the end instead.
	if (!std::isfinite(speed) || !std::isfinite(_value))
		_mover = std::make_unique<SpeedIncreaser>(target, target, 0.0f);
	else
		_mover = std::make_unique<SpeedIncreaser>(_value, target, speed);
}

void SpikePositionValueProvider::holdMover(float value, float speed)
{
	// A mover takes its sign from the way it has to go: start it a step back on the side the
	// run came from and let it arrive, as a finished run is left in play.
	if (!std::isfinite(speed) || speed == 0.0f)
	{
		_mover = std::make_unique<SpeedIncreaser>(value, value, 0.0f);
		_mover->update(0.0f);
		return;
	}
	_mover = std::make_unique<SpeedIncreaser>(speed > 0.0f ? value - 1.0f : value + 1.0f, value, speed);
	_mover->update(2.0f / std::fabs(speed));
}

bool SpikePositionValueProvider::advance(float dt)
{
	const bool wasRunning = _mover->isRunning();
	_mover->update(dt);
	_value = _mover->getValue();
	return wasRunning && !_mover->isRunning();
}

void SpikePositionValueProvider::moveDown(float time)
{
	runTo(kDown, time > 0.0f ? std::fabs(_value - kDown) / time : INFINITY);
	_state = kMovingDown;
	if (_owner)
		_owner->startDownSound();
}

void SpikePositionValueProvider::moveUp(float time)
{
	runTo(kUp, time > 0.0f ? std::fabs(_value - kUp) / time : INFINITY);
	_state = kMovingUp;
	if (_owner)
		_owner->startUpSound();
}

void SpikePositionValueProvider::setUp()
{
	_state = kRestUp;
	_value = kUp;
	_mover = std::make_unique<SpeedIncreaser>(kUp, kUp, 0.0f);
}

void SpikePositionValueProvider::setDown()
{
	_value = kDown;
	_state = kRestDown;
	_mover = std::make_unique<SpeedIncreaser>(kDown, kDown, 0.0f);
}

void SpikePositionValueProvider::setValue(float value)
{
	_value = value;
}

void SpikePositionValueProvider::update(float dt)
{
	if (!advance(dt))
		return;
	if (_state == kMovingDown)
		_state = kRestDown;
	else if (_state == kMovingUp)
		_state = kRestUp;
}

ObjectState* SpikePositionValueProvider::save()
{
	Json::Value state(Json::objectValue);
	state["state"] = _state;
	state["currentValue"] = _value;
	state["speed"] = _mover->getSpeed();
	state["_currentCommandIndex"] = _commandIndex;
	state["_currentDelay"] = _currentDelay;
	state["_totalDelay"] = _totalDelay;
	return new ObjectState(state, &_stateKey);
}

bool SpikePositionValueProvider::load(ObjectState* record)
{
	if (!record || !record->getState().isObject())
		return true;
	const Json::Value& state = record->getState();
	_currentDelay = number(state, "_currentDelay", _currentDelay);
	_totalDelay = number(state, "_totalDelay", _totalDelay);
	SpikePositionValueProvider::setValue(number(state, "currentValue", _value));
	const float speed = number(state, "speed", 0.0f);
	if (state["_currentCommandIndex"].isInt())
		_commandIndex = state["_currentCommandIndex"].asInt();
	const int saved = state["state"].isInt() ? state["state"].asInt() : -1;
	// At rest the mover still holds the speed of the run that brought it there.
	if (saved == kRestDown)
	{
		setDown();
		holdMover(kDown, speed);
	}
	else if (saved == kMovingDown)
	{
		_state = kMovingDown;
		runTo(kDown, std::fabs(speed));
	}
	else if (saved == kMovingUp)
	{
		_state = kMovingUp;
		runTo(kUp, std::fabs(speed));
	}
	else if (saved == kRestUp)
	{
		setUp();
		holdMover(kUp, speed);
	}
	return true;
}
