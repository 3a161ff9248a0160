#pragma once

#include "world/entities/LogicEntity.h"

#include <cstddef>
#include <set>
#include <vector>

class BaseAct;

/// Runs the acts of one world object, once per fixed step, while it has any. It owns every
/// act ever run on it.
class ActsHandler : public LogicEntity
{
public:
	ActsHandler() = default;
	virtual ~ActsHandler();

	ActsHandler(const ActsHandler&) = delete;
	ActsHandler& operator=(const ActsHandler&) = delete;

	void fixedUpdate(float step) override;

	/// Takes the act, starts and begins it; it leaves the running list when it finishes.
	virtual void runAct(BaseAct* act);
	/// Takes a running act off the list and stops it (kept until the handler goes).
	void removeAct(BaseAct* act);

	/// Acts running now.
	size_t getActCount() const { return _running.size(); }
	bool isRunning(const BaseAct* act) const;
	bool owns(BaseAct* act) const { return _owned.count(act) != 0; }

private:
	std::vector<BaseAct*> _running;
	std::set<BaseAct*> _owned;
};
