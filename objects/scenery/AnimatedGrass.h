#pragma once

#include "world/objects/CollidableObject.h"
#include "world/objects/DefaultWorldObject.h"

#include <string>

class SkeletonAnimationBody;

/// A tuft of grass or a bush that bends aside with a rustle when the player walks through it.
class AnimatedGrass final : public DefaultWorldObject, public CollidableObject
{
public:
	AnimatedGrass() = default;
	~AnimatedGrass() override = default;
	AnimatedGrass(const AnimatedGrass&) = delete;
	AnimatedGrass& operator=(const AnimatedGrass&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _body; }
	bool isStateSaved() override { return false; }

	/// Bends away from the other body, only while the grass stands still; always true.
	bool onCollision(b2Body* other, void* detail) override;
	engine::Vec2 getCollisionPosition() override;

	void bendLeft();
	void bendRight();
	/// 0 waiting, 1 bending left, 2 bending right.
	int getGrassState() const { return static_cast<int>(_state); }
	const std::string& getWaitName() const { return _waitName; }

private:
	enum class State : int
	{
		Waiting = 0,
		BendingLeft = 1,
		BendingRight = 2
	};

	void bend(State state, const std::string& animation);

	b2Body* _body = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Waiting;
	std::string _leftName;
	std::string _rightName;
	std::string _waitName;
};
