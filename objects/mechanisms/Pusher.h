#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

class SkeletonAnimationBody;
class b2PrismaticJoint;

/// A piston machine found broken; the crane wheel repairs it, then the level makes it push
/// and return. The piston stops by itself near each end of its rail.
class Pusher final : public DefaultWorldObject, public InteractionInventoryObject, public LogicEntity
{
public:
	Pusher() = default;
	~Pusher() override = default;
	Pusher(const Pusher&) = delete;
	Pusher& operator=(const Pusher&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void setBroken();
	void setReturn();
	void setWork();
	void setWait();

	// InteractionInventoryObject: only the crane wheel, only while broken.
	bool onItemUse() override;

	// LogicEntity: stops the piston within 0.1 m of the end it runs to.
	void fixedUpdate(float step) override;

	// IStateble: {"State"}.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 broken, 1 returning, 2 working, 3 waiting; 4 before the level sets it.
	int getState() const { return static_cast<int>(_state); }
	b2PrismaticJoint* getPistonJoint() const { return _pistonJoint; }

private:
	enum class State : int
	{
		Broken = 0,
		Returning = 1,
		Working = 2,
		Waiting = 3,
		Unset = 4
	};

	void setState(State state, const char* animation, bool loop, float speed);

	State _state = State::Unset;
	b2Body* _pistonBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	b2PrismaticJoint* _pistonJoint = nullptr;
	float _workSpeed = 0.0f;
};
