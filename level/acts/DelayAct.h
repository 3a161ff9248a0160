#pragma once

#include "level/acts/BaseAct.h"

#include <functional>

/// Waits a number of seconds of fixed steps, optionally told of every step on the way.
class DelayAct final : public BaseAct
{
public:
	explicit DelayAct(float duration);
	DelayAct(float duration, std::function<void(float)> onTick);

	void begin() override;
	/// Finishes at the update whose summed dt reaches the duration; the excess is dropped.
	void update(float dt) override;

	float getDuration() const { return _duration; }
	void setDuration(float duration) { _duration = duration; }
	float getElapsed() const { return _elapsed; }

private:
	std::function<void(float)> _onTick;
	float _duration;
	float _elapsed = 0.0f;
};
