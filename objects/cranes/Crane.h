#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

class BaseSound;
class ControllerVibration;
class ParticlesBody;
class SkeletonAnimationBody;
class b2PrismaticJoint;

/// A broken crane that lifts its heavy block once the player brings it a battery and a wheel,
/// and drops the block when the battery is taken out again.
class Crane final : public DefaultWorldObject, public InteractionInventoryObject, public LogicEntity
{
public:
	Crane() = default;
	~Crane() override = default;
	Crane(const Crane&) = delete;
	Crane& operator=(const Crane&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override;

	void setBroken();
	void setBrokenBattery();
	void setBrokenWheel();
	void moveUp();
	void moveDown();
	void setWait();

	// InteractionInventoryObject: the battery and the wheel go in; the battery comes out.
	bool onItemUse() override;
	bool onItemTakeBack() override;

	// LogicEntity: the block's two ends.
	void fixedUpdate(float dt) override;

	// IStateble: {"State": state number, "_useWheel": wheel in place}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 broken, 1 battery only, 2 wheel only, 3 block going down, 4 going up, 5 held at the top.
	int getState() const { return static_cast<int>(_state); }
	bool isWheelInPlace() const { return _wheelInPlace; }
	b2PrismaticJoint* getJoint() const { return _joint; }

	/// "UP" 4, "DOWN" 3, "BROKEN" 0, "BROKEN_BATTERY" 1, "BROKEN_WHEEL" 2, "WAIT" 5; others 0.
	static int stateForName(const std::string& name);

private:
	enum class State : int
	{
		Broken = 0,
		BrokenBattery = 1,
		BrokenWheel = 2,
		Down = 3,
		Up = 4,
		Wait = 5
	};

	void setState(int state);
	void show(State state, const char* animation);
	void drive(float speed, float force);
	void setWheelFilter(bool inPlace);

	State _state = State::Wait;
	b2Body* _block = nullptr;
	b2PrismaticJoint* _joint = nullptr;
	b2Body* _batteryPlace = nullptr;
	BaseSound* _engineSound = nullptr;
	int _initialState = static_cast<int>(State::Wait);
	float _upSpeed = 0.0f;
	float _upForce = 100.0f;
	float _downSpeed = 0.0f;
	float _downForce = 100.0f;
	BaseSound* _blockMovingSound = nullptr;
	BaseSound* _blockHitSound = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _dust = nullptr;
	ParticlesBody* _sparks = nullptr;
	ControllerVibration* _engineVibration = nullptr;
	b2Filter _wheelInFilter;
	b2Filter _wheelOutFilter;
	bool _wheelInPlace = false;
};
