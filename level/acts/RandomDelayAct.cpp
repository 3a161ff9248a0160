/*
 * Builds one inner sequence and replays it with a newly drawn wait whenever begin finds the act
 * ready. The sequence owns the steps; _delay is borrowed from it to set the wait.
 */
#include "level/acts/RandomDelayAct.h"

#include "engine/base/RandomHelper.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"

#include <utility>
#include <vector>

RandomDelayAct::RandomDelayAct(float minDelay, float maxDelay, std::function<void()> onCycle,
                               std::function<bool(float)> condition)
	: _onCycle(std::move(onCycle)), _condition(std::move(condition)), _minDelay(minDelay), _maxDelay(maxDelay)
{
	_delay = new DelayAct(_minDelay);
	std::vector<BaseAct*> steps;
	steps.push_back(new SimpleAct([this]() {
		if (_onCycle)
			_onCycle();
	}));
	if (_condition)
		steps.push_back(new ConditionAct(_condition));
	steps.push_back(_delay);
	steps.push_back(new SimpleAct([this]() { _ready = true; }));
	_sequence = std::make_unique<SequenceAct>(steps);
}

RandomDelayAct::~RandomDelayAct() = default;

float RandomDelayAct::nextUnitFloat()
{
	// The factor is 2^-32, so a 32-bit draw lands in 0 to 1.
	const auto value = static_cast<float>(engine::RandomHelper::getEngine()());
	return value * 2.3283064365386963e-10f;
}

void RandomDelayAct::begin()
{
	// The flag starts false, so the first cycle needs setReady(true).
	if (!_ready)
		return;
	_ready = false;
	// With bounds 2 and 6, a draw of 0.25 waits 3 seconds.
	_delay->setDuration(_minDelay + (_maxDelay - _minDelay) * nextUnitFloat());
	_sequence->begin();
}

void RandomDelayAct::update(float dt)
{
	_sequence->update(dt);
}

float RandomDelayAct::getDrawnDelay() const
{
	return _delay->getDuration();
}
