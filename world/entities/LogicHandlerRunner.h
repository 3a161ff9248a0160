#pragma once

class LogicHandler;

/// What runs a level's logic handlers once per fixed step (the level logic). Handlers that start
/// work of their own (a music fade) hand it over through this.
class LogicHandlerRunner
{
public:
	/// Appends the handler to the running list and starts it.
	virtual void addLogicHandler(LogicHandler* handler) = 0;
	/// Takes the handler off the running list and stops it.
	virtual void removeLogicHandler(LogicHandler* handler) = 0;

protected:
	~LogicHandlerRunner() = default;
};
