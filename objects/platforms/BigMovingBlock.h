#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>

class BaseSound;
class b2PrismaticJoint;

/// A heavy block sliding end to end on its track at a level script's word, or by itself in
/// random moves once the script lets it.
class BigMovingBlock final : public DefaultWorldObject, public LogicEntity
{
public:
	enum State : int
	{
		MovingToLower = 0,
		MovingToUpper = 1,
		AtLower = 2,
		AtUpper = 3,
		ChoosingMove = 4
	};

	BigMovingBlock() = default;
	~BigMovingBlock() override = default;
	BigMovingBlock(const BigMovingBlock&) = delete;
	BigMovingBlock& operator=(const BigMovingBlock&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void moveToLowerLimit();
	void moveToUpperLimit();
	void stopAtLowerLimit();
	void stopAtUpperLimit();

	// LogicEntity: the ends, the wait at the top and the automatic moves.
	void fixedUpdate(float dt) override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	float getSpeed() const { return _speed; }
	b2PrismaticJoint* getJoint() const { return _joint; }

	/// Runs every step once the block has waited its delay at the top.
	std::function<void()> onWaitElapsed;
	/// Written by level scripts: 4 starts the automatic moves.
	int state = AtLower;
	float waitDelay = 5.0f;
	bool automatic = false;

private:
	void pickRandomMotion();
	void setProgression(float value);

	b2Body* _block = nullptr;
	b2PrismaticJoint* _joint = nullptr;
	BaseSound* _engineSound = nullptr;
	float _speed = 0.0f;
	float _waitTimer = 0.0f;
};
