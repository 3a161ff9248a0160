#pragma once

#include "player/contracts/DraggableObject.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>

class BaseSound;
class b2PrismaticJoint;
class b2RevoluteJoint;

/// A wheeled cart with a piston: the player pushes and pulls it into place, a script drives
/// the piston out and back and hears when it has returned.
class MovablePusher final : public DefaultWorldObject, public LogicEntity, public DraggableObject
{
public:
	MovablePusher() = default;
	~MovablePusher() override;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity: the piston's ends and the wheels' creaks.
	void fixedUpdate(float step) override;

	/// Drives the piston out toward its upper limit.
	void push();
	/// Brings it back toward its lower limit.
	void pull();
	void stopPiston();

	// DraggableObject
	bool canGrab(b2Fixture* fixture) override;
	bool canClimb(b2Fixture*) override { return false; }
	bool canMoveLeft() override { return true; }
	bool canMoveRight() override { return true; }
	void onGrabbed() override {}
	void moveLeft() override;
	void moveRight() override;
	void holdDrag() override {}
	void releaseDrag() override;
	float getDragSpeed() override;

	// IStateble: bodies and joints only.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }

	/// 0 pushing out, 1 pulling back, 2 stopped.
	int getPistonState() const { return static_cast<int>(_state); }
	b2PrismaticJoint* getPistonJoint() const { return _piston; }

	std::function<void(MovablePusher*)> onPistonReturned;

private:
	enum class State : int
	{
		Pushing = 0,
		Pulling = 1,
		Stopped = 2
	};

	void setWheelSpeeds(float speed);
	void creak(b2Body* wheel, float& lastAngle, float creakStep);
	void stopPistonBody();

	b2Body* _mainBody = nullptr;
	b2Body* _dragMainBody = nullptr;
	b2Body* _dragBody = nullptr;
	b2Body* _leftWheel = nullptr;
	b2Body* _rightWheel = nullptr;
	b2PrismaticJoint* _piston = nullptr;
	b2RevoluteJoint* _leftMotor = nullptr;
	b2RevoluteJoint* _rightMotor = nullptr;
	b2Body* _pistonBody = nullptr;
	float _leftCreakAngle = 0.0f;
	float _rightCreakAngle = 0.0f;
	float _leftCreakStep = 90.0f;
	float _rightCreakStep = 150.0f;
	float _wheelSpeed = 0.0f;
	float _pushSpeed = 15.0f;
	float _pushForce = 1000.0f;
	float _pullSpeed = -15.0f;
	float _pullForce = 1000.0f;
	State _state = State::Stopped;
	BaseSound* _pushSound = nullptr;
};
