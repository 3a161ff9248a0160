#pragma once

#include "level/acts/BaseAct.h"

#include <functional>
#include <memory>

class DelayAct;
class SequenceAct;

/// One cycle of: call onCycle, wait for the condition (if any), wait a random time between
/// two bounds, then mark itself ready. It never finishes: its owner reads isReady and runs it
/// again for the next cycle.
class RandomDelayAct final : public BaseAct
{
public:
	/// Either callable may be empty.
	RandomDelayAct(float minDelay, float maxDelay, std::function<void()> onCycle, std::function<bool(float)> condition);
	~RandomDelayAct() override;

	/// Nothing unless ready: draws the delay and begins the cycle.
	void begin() override;
	void update(float dt) override;

	bool isReady() const { return _ready; }
	/// The owner may arm the act by hand.
	void setReady(bool ready) { _ready = ready; }
	/// Bounds are read at the next begin.
	void setDelays(float minDelay, float maxDelay)
	{
		_minDelay = minDelay;
		_maxDelay = maxDelay;
	}
	float getMinDelay() const { return _minDelay; }
	float getMaxDelay() const { return _maxDelay; }
	/// The wait drawn for the cycle now running.
	float getDrawnDelay() const;

	/// Next value of the engine's shared generator as a float in [0, 1] (both ends reachable).
	static float nextUnitFloat();

private:
	std::unique_ptr<SequenceAct> _sequence;
	DelayAct* _delay = nullptr;
	bool _ready = false;
	std::function<void()> _onCycle;
	std::function<bool(float)> _condition;
	float _minDelay;
	float _maxDelay;
};
