#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class b2RevoluteJoint;

/// A hanging boat that rocks back and forth for ever once a level script sets it swinging.
class Boat final : public DefaultWorldObject, public LogicEntity
{
public:
	Boat() = default;
	~Boat() override = default;
	Boat(const Boat&) = delete;
	Boat& operator=(const Boat&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void swingBackward();
	void swingForward();
	/// Still, with both motors at rest.
	void holdStill();

	// LogicEntity: turns the swing at either joint's limit.
	void fixedUpdate(float dt) override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 1 still, 2 swinging backward, 3 swinging forward, 4 not yet shown.
	int getState() const { return static_cast<int>(_state); }
	b2RevoluteJoint* getLeftJoint() const { return _left; }
	b2RevoluteJoint* getRightJoint() const { return _right; }

private:
	enum class State : int
	{
		Stopped = 1,
		Backward = 2,
		Forward = 3,
		Constructed = 4
	};

	void setMotorSpeeds(float speed);

	BaseSound* _swingSound = nullptr;
	b2RevoluteJoint* _left = nullptr;
	b2RevoluteJoint* _right = nullptr;
	const float _swingSpeed = 0.15f;
	State _state = State::Constructed;
};
