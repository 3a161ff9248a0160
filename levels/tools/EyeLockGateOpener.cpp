/*
 * Counts different hit keys against a row of eyes, under a clock. A new key zeroes the clock and
 * opens one closed eye; update runs the clock while keys are held and drops the whole attempt when
 * it expires. Once opened, hit and update do nothing until setOpened(false).
 */
#include "levels/tools/EyeLockGateOpener.h"

#include "objects/doors/EyeLock.h"
#include "app/state/ObjectState.h"

#include <json/value.h>

template <typename Key>
EyeLockGateOpener<Key>::EyeLockGateOpener(std::vector<EyeLock*> eyeLocks, int index)
	: _stateKey("HandlerEyeLockGateOpener" + std::to_string(index)), _eyeLocks(std::move(eyeLocks))
{
}

template <typename Key>
bool EyeLockGateOpener<Key>::start()
{
	_currentTime = 0.0f;
	return true;
}

template <typename Key>
void EyeLockGateOpener<Key>::update(float dt)
{
	if (_opened || _hitKeys.empty())
		return;
	_currentTime += dt;
	if (_currentTime < kHitWindow)
		return;
	_currentTime = 0.0f;
	_hitKeys.clear();
	// Eyes still opening stay open: only the ones fully open fall shut.
	for (EyeLock* eye : _eyeLocks)
		if (eye && eye->isOpened())
			eye->close();
}

template <typename Key>
void EyeLockGateOpener<Key>::hit(Key key)
{
	// The insert both tests and records the key: with three closed eyes, keys 1, 1, 2, 3 open one
	// at the first, third and fourth hit, and the fourth fires onOpened.
	if (_opened || !_hitKeys.insert(key).second)
		return;
	_currentTime = 0.0f;
	for (EyeLock* eye : _eyeLocks)
	{
		if (eye && eye->isClosed())
		{
			eye->open();
			break;
		}
	}
	if (_hitKeys.size() != _eyeLocks.size())
		return;
	// Set before the callback, which may take it back through setOpened(false).
	_opened = true;
	if (onOpened)
	{
		// The callback may replace itself (a gate pair rewires on open).
		auto callback = onOpened;
		callback();
	}
}

template <typename Key>
bool EyeLockGateOpener<Key>::allEyeLocksOpened() const
{
	for (EyeLock* eye : _eyeLocks)
		if (!eye || !eye->isOpened())
			return false;
	return true;
}

template <typename Key>
ObjectState* EyeLockGateOpener<Key>::save()
{
	Json::Value state(Json::objectValue);
	state["Opened"] = _opened;
	state["CurrentTime"] = static_cast<double>(_currentTime);
	return new ObjectState(state, &_stateKey);
}

template <typename Key>
bool EyeLockGateOpener<Key>::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (value.isObject())
	{
		if (value["Opened"].isBool())
			_opened = value["Opened"].asBool();
		if (value["CurrentTime"].isNumeric())
			_currentTime = value["CurrentTime"].asFloat();
	}
	// The keys are not saved, so a loaded clock stands still until the next new hit, which zeroes
	// it.
	if (!_opened)
		_hitKeys.clear();
	return true;
}

template class EyeLockGateOpener<int>;
template class EyeLockGateOpener<float>;
