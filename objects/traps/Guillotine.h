#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>

class BaseSound;
class SkeletonAnimationBody;

/// A hanging blade that a level script drops; it tells the script when it is down.
class Guillotine final : public DefaultWorldObject
{
public:
	Guillotine() = default;
	~Guillotine() override = default;
	Guillotine(const Guillotine&) = delete;
	Guillotine& operator=(const Guillotine&) = delete;

	bool createView() override;
	int getType() override;

	void drop();

	/// 0 down, 1 falling, 3 waiting up.
	int getState() const { return static_cast<int>(_state); }

	std::function<void(Guillotine*)> onDown;

private:
	enum class State : int
	{
		Down = 0,
		Falling = 1,
		Wait = 3
	};

	void onSpineAnimationComplete();

	State _state = State::Wait;
	SkeletonAnimationBody* _skeleton = nullptr;
	BaseSound* _fallSound = nullptr;
};
