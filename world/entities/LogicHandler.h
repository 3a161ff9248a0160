#pragma once

/// A piece of level logic that runs once per fixed step while the level logic holds it.
class LogicHandler
{
public:
	virtual ~LogicHandler() = default;
	/// Called when the level logic adds the handler.
	virtual bool start() = 0;
	/// Called when the level logic removes it.
	virtual bool stop() = 0;
	virtual void update(float step) = 0;
};
