#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>

class SkeletonAnimationBody;

/// A plunger the level pushes; its animation says when the charge goes off.
class DynamiteSwitcher final : public DefaultWorldObject
{
public:
	DynamiteSwitcher() = default;
	~DynamiteSwitcher() override = default;
	DynamiteSwitcher(const DynamiteSwitcher&) = delete;
	DynamiteSwitcher& operator=(const DynamiteSwitcher&) = delete;

	bool createView() override;
	int getType() override;

	void setWait();
	/// Only from Wait.
	void push();

	int getState() const { return static_cast<int>(_state); }

	/// The plunger's "Boom" moment.
	std::function<void()> onBoom;

private:
	enum class State : int
	{
		Wait = 0,
		Push = 1
	};

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Wait;
};
