#pragma once

#include "level/acts/BaseAct.h"

#include <functional>

/// Waits until its condition (asked once per fixed step with dt) holds.
class ConditionAct final : public BaseAct
{
public:
	explicit ConditionAct(std::function<bool(float)> condition);

	void begin() override {}
	void update(float dt) override;

private:
	std::function<bool(float)> _condition;
};
