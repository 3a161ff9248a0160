#pragma once

#include "level/acts/BaseAct.h"

#include <initializer_list>
#include <vector>

/// Runs its acts side by side and finishes the step after the last of them has.
class SpawnAct final : public BaseAct
{
public:
	/// Takes the acts (null entries are left out).
	SpawnAct(std::initializer_list<BaseAct*> children);
	explicit SpawnAct(const std::vector<BaseAct*>& children);
	~SpawnAct() override;

	bool start() override;
	bool stop() override;
	void begin() override;
	/// Finishes when every child has (updating none then); otherwise updates each child that
	/// does not report itself finished.
	void update(float dt) override;

	/// True also with no children.
	bool allFinished() const;
	const std::vector<BaseAct*>& getChildren() const { return _children; }

private:
	std::vector<BaseAct*> _children;
	std::vector<bool> _finishedFlags;
};
