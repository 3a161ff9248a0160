#pragma once

#include "world/objects/DefaultWorldObject.h"

class SpriteBodyImage;
class b2RevoluteJoint;

/// A big crane on two motor-driven wheels that a level script rolls forward or back; it locks
/// its wheels by itself once the left one has turned far enough.
class BigCrane final : public DefaultWorldObject
{
public:
	BigCrane() = default;
	~BigCrane() override = default;
	BigCrane(const BigCrane&) = delete;
	BigCrane& operator=(const BigCrane&) = delete;

	bool init() override;
	engine::Node* getMainNode() override;
	bool createView() override;

	void turnForward();
	void turnBackward();
	void lock();

	/// Checked every frame: locks the wheels past the left wheel's stop angle.
	void customUpdate(float dt);

	/// 0 turning forward, 1 turning backward, 2 locked.
	int getState() const { return static_cast<int>(_state); }
	b2RevoluteJoint* getLeftJoint() const { return _left; }
	b2RevoluteJoint* getRightJoint() const { return _right; }

private:
	enum class State : int
	{
		Forward = 0,
		Backward = 1,
		Locked = 2
	};

	void turn(float speed);

	b2RevoluteJoint* _left = nullptr;
	b2RevoluteJoint* _right = nullptr;
	SpriteBodyImage* _mainSprite = nullptr;
	State _state = State::Locked;
};
