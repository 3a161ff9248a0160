#pragma once

#include "level/acts/BaseAct.h"

#include <functional>

/// Calls one function and finishes at once.
class SimpleAct final : public BaseAct
{
public:
	explicit SimpleAct(std::function<void()> action);

	void begin() override;

private:
	std::function<void()> _action;
};
