#pragma once

#include "world/LogicEntity.h"

#include <cstddef>
#include <vector>

class BaseAct;

/// Runs the acts of one world object, once per fixed step, while it has any.
class ActsHandler : public LogicEntity
{
public:
	ActsHandler() = default;
	virtual ~ActsHandler();

	ActsHandler(const ActsHandler&) = delete;
	ActsHandler& operator=(const ActsHandler&) = delete;

	/// Takes the act, begins it and runs it until it is done.
	virtual void runAct(BaseAct* act);

	void fixedUpdate(float step) override;

	size_t getActCount() const { return _acts.size(); }

private:
	std::vector<BaseAct*> _acts;
};
