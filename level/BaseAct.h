#pragma once

/// A scripted step of level logic or of one object (sequences, delays, dialogs, ...).
class BaseAct
{
public:
	virtual ~BaseAct() = default;
	virtual bool start() { return true; }
	virtual bool stop() { return true; }
	/// Advances the act by one fixed step.
	virtual void update(float dt) { (void)dt; }
	/// Begins or restarts the act's work.
	virtual void begin() = 0;
	/// Whether the act has finished its work.
	virtual bool isDone() const { return false; }
};
