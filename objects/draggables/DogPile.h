#pragma once

#include "player/contracts/DraggableObject.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <memory>

class BaseSound;
class Player;
class TimeIncreaser;
class b2RevoluteJoint;

/// A tall pile on a hinge that the player pushes over to the right; tipped far enough it falls
/// on its own and lies still.
class DogPile final : public DefaultWorldObject, public LogicEntity, public DraggableObject
{
public:
	DogPile();
	~DogPile() override;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity
	void fixedUpdate(float step) override;

	// QueueEntity: the player's touches arrive after the step.
	void handleQueueMessage(EntityQueueMessage* message) override;

	// DraggableObject: only pushed to the right, and only while it stands.
	bool canGrab(b2Fixture*) override { return true; }
	bool canClimb(b2Fixture*) override { return false; }
	bool canMoveLeft() override { return false; }
	bool canMoveRight() override { return _state == State::Standing; }
	void onGrabbed() override {}
	void moveLeft() override {}
	void moveRight() override;
	void holdDrag() override {}
	void releaseDrag() override {}
	float getDragSpeed() override;

	// IStateble: {"State", "JointMotor"}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 standing, 1 falling, 2 fallen.
	int getState() const { return static_cast<int>(_state); }
	b2RevoluteJoint* getHinge() const { return _hinge; }

	std::function<void(DogPile*, Player*)> onPlayerContact;
	std::function<void(DogPile*)> onFallen;

private:
	enum class State : int
	{
		Standing = 0,
		Falling = 1,
		Fallen = 2
	};

	void startFalling();
	void becomeFallen();

	State _state = State::Standing;
	b2RevoluteJoint* _hinge = nullptr;
	b2Body* _mainBody = nullptr;
	std::unique_ptr<TimeIncreaser> _ramp;
	BaseSound* _creakSound = nullptr;
	BaseSound* _fallSound = nullptr;
	float _fallSpeed = -10.0f;
	float _rampDuration = 10.0f;
};
