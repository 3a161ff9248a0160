#pragma once

#include "world/objects/DefaultWorldObject.h"

class SkeletonAnimationBody;

/// A grave cross whose marks count to two for the level script.
class Cross final : public DefaultWorldObject
{
public:
	Cross() = default;
	~Cross() override = default;
	Cross(const Cross&) = delete;
	Cross& operator=(const Cross&) = delete;

	bool createView() override;
	int getType() override;

	void setEmpty();
	void setOne();
	void setTwo();
	/// The third offering taken.
	void setThree();

	// The level script keeps the count itself.
	bool isStateSaved() override { return false; }

	int getState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Empty = 0,
		One = 1,
		Two = 2,
		Three = 3
	};

	void setState(State state, const char* animation);

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Empty;
};
