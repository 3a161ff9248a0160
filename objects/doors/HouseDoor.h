#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>

class BaseSound;
class b2PrismaticJoint;

/// A sliding house door that level scripts send up or down its track; it reports each end it
/// stops at.
class HouseDoor final : public DefaultWorldObject, public LogicEntity
{
public:
	HouseDoor() = default;
	~HouseDoor() override;
	HouseDoor(const HouseDoor&) = delete;
	HouseDoor& operator=(const HouseDoor&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity: stops the door at the end it runs to.
	void fixedUpdate(float dt) override;

	void moveToUpperLimit();
	void moveToLowerLimit();
	void stopAtUpperLimit();
	void stopAtLowerLimit();

	// IStateble: {"State": state number, "speed": speed}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 opening upward, 1 closing downward, 2 stopped at the top, 3 stopped at the bottom.
	int getState() const { return static_cast<int>(_state); }
	float getSpeed() const { return _speed; }
	b2PrismaticJoint* getJoint() const { return _joint; }

	std::function<void()> onLowerLimitReached;
	std::function<void()> onUpperLimitReached;

private:
	enum class State : int
	{
		MovingUp = 0,
		MovingDown = 1,
		AtUpper = 2,
		AtLower = 3
	};

	void setMotorSpeed(float speed);
	void setProgression(float value);

	State _state = State::AtUpper;
	b2PrismaticJoint* _joint = nullptr;
	float _speed = 0.0f;
	BaseSound* _sound = nullptr;
};
