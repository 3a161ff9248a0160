#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>

class b2PrismaticJoint;

/// A body that a joint motor slides between the two limits of its rail and stops at each;
/// doors, deadly ceilings and lifting piles build on it.
class PrismaticMechanism : public DefaultWorldObject, public LogicEntity
{
public:
	PrismaticMechanism() = default;
	~PrismaticMechanism() override = default;
	PrismaticMechanism(const PrismaticMechanism&) = delete;
	PrismaticMechanism& operator=(const PrismaticMechanism&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// An override sets the same state and motor speed itself and adds its own effects.
	virtual void moveToUpperLimit();
	virtual void moveToLowerLimit();
	virtual void onUpperLimitReached();
	virtual void onLowerLimitReached();

	// LogicEntity: stops the run at the limit it heads for.
	void fixedUpdate(float step) override;

	// IStateble: {"State", "downSpeed", "_upSpeed"}; a plain mechanism is not saved, the
	// objects built on it are.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return false; }

	/// 0 moving up, 1 moving down, 2 at the upper limit, 3 at the lower limit, 4 never moved.
	int getState() const { return static_cast<int>(_state); }
	b2PrismaticJoint* getJoint() const { return _joint; }
	float getDownSpeed() const { return _downSpeed; }
	float getUpSpeed() const { return _upSpeed; }

	/// Runs when a downward run reaches the lower limit, before `onLowerLimitReached`.
	std::function<void()> lowerLimitCallback;

protected:
	enum class State : int
	{
		MovingUp = 0,
		MovingDown = 1,
		AtUpperLimit = 2,
		AtLowerLimit = 3,
		Idle = 4
	};

	/// Sets the state and the motor speed (no motor: the state alone).
	void setMotion(State state, float speed);

	State _state = State::Idle;
	b2PrismaticJoint* _joint = nullptr;
	float _downSpeed = 0.0f;
	float _upSpeed = 0.0f;
	/// A load first drives back at 5 m/s; a subclass that must not hurry clears it.
	bool _fastRestore = true;
};
