#pragma once

#include "level/acts/BaseAct.h"

#include <initializer_list>
#include <vector>

/// Runs its acts one after another; the next one begins inside the step in which the last ended.
class SequenceAct final : public BaseAct
{
public:
	/// Takes the acts (null entries are left out).
	SequenceAct(std::initializer_list<BaseAct*> children);
	explicit SequenceAct(const std::vector<BaseAct*>& children);
	~SequenceAct() override;

	/// Starts and stops the whole list at once, not child by child.
	bool start() override;
	bool stop() override;
	void begin() override;
	void update(float dt) override;

	int getCurrent() const { return _current; }
	const std::vector<BaseAct*>& getChildren() const { return _children; }

private:
	void runNext();

	int _current = -1;
	std::vector<BaseAct*> _children;
};
