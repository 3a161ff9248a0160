#pragma once

#include "level/acts/ActState.h"
#include "world/entities/LogicHandler.h"

#include <functional>

/// A scripted step of a level or of one object (a wait, a call, a condition, a sequence ...),
/// run by the level logic or an object's acts handler once per fixed step.
class BaseAct : public LogicHandler
{
public:
	BaseAct() = default;
	~BaseAct() override = default;

	BaseAct(const BaseAct&) = delete;
	BaseAct& operator=(const BaseAct&) = delete;

	bool start() override { return true; }
	bool stop() override { return true; }
	/// Advances the act by one fixed step.
	void update(float dt) override { (void)dt; }
	/// Begins or restarts the act's work.
	virtual void begin() = 0;
	virtual ActState getState() const { return _state; }

	/// Called when the act finishes; whoever runs the act installs it right before beginning it.
	std::function<void()> onFinished;

protected:
	/// Tells the runner; a listener that re-runs or replaces itself is safe to call.
	void finish();

	ActState _state = ActState::NotStarted;
};
