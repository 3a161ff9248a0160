#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class b2PrismaticJoint;

/// A heavy gate on a rail: rises slowly, drops fast, screeches while it moves and hurts
/// whatever it touches while it rises or stands up.
class SlowGates final : public DefaultWorldObject, public LogicEntity, public DamageEntity
{
public:
	SlowGates() = default;
	~SlowGates() override = default;
	SlowGates(const SlowGates&) = delete;
	SlowGates& operator=(const SlowGates&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void moveToUpperLimit();
	void moveToLowerLimit();
	void stopAtUpperLimit();
	void stopAtLowerLimit();

	// LogicEntity: stops the run at its limit.
	void fixedUpdate(float step) override;
	// DamageEntity: always an info; harmless while dropping or down.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"State", "downSpeed", "_upSpeed"}; a load runs back to its end at 5 m/s.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 rising, 1 dropping, 2 up, 3 down.
	int getState() const { return static_cast<int>(_state); }
	b2PrismaticJoint* getJoint() const { return _joint; }

private:
	enum class State : int
	{
		MovingUp = 0,
		MovingDown = 1,
		AtUpperLimit = 2,
		AtLowerLimit = 3
	};

	void setSpeed(float speed);
	void screech(float progression, bool start);

	State _state = State::AtUpperLimit;
	b2PrismaticJoint* _joint = nullptr;
	float _downSpeed = -2.7f;
	float _upSpeed = 0.7f;
	BaseSound* _screech = nullptr;
};
