#pragma once

#include "level/acts/BaseAct.h"

#include <functional>

/// An act put together from callables: its creator fills in what it needs before running it.
class CustomAct final : public BaseAct
{
public:
	CustomAct() = default;

	void begin() override;
	/// onUpdate, then, once isDone holds, onDone and finishing.
	void update(float dt) override;

	std::function<void(float)> onUpdate;
	std::function<void()> onBegin;
	std::function<bool()> isDone;
	std::function<void()> onDone;
};
