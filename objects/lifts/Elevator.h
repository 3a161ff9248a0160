#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class b2PrismaticJoint;

/// A lift platform that a level script and a lever drive between its two floors.
class Elevator final : public DefaultWorldObject, public LogicEntity
{
public:
	/// Where the platform stands; the script writes 2 and 3, the elevator 0 and 1.
	enum Position : int
	{
		AtUpper = 0,
		AtLower = 1,
		Travelling = 2,
		HeldByScript = 3
	};

	Elevator() = default;
	~Elevator() override = default;
	Elevator(const Elevator&) = delete;
	Elevator& operator=(const Elevator&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity: marks the ends as the platform reaches them.
	void fixedUpdate(float dt) override;

	void moveToUpperLimit();
	void moveToLowerLimit();

	// IStateble: {"_platformState": drive state}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 idle, 1 driving up, 2 driving down, 3 motor off.
	int getDriveState() const { return static_cast<int>(_driveState); }
	b2PrismaticJoint* getJoint() const { return _joint; }
	BaseSound* getEngineSound() const { return _engineSound; }

	/// Read and written by the level script. Held by the script until it says otherwise, so a
	/// move made before the script's first word never takes it for a reached end.
	int platformPosition = HeldByScript;

private:
	enum class DriveState : int
	{
		Idle = 0,
		Up = 1,
		Down = 2,
		Off = 3
	};

	void drive(float speed);
	void endReached(Position end);

	b2Body* _platform = nullptr;
	b2PrismaticJoint* _joint = nullptr;
	DriveState _driveState = DriveState::Off;
	BaseSound* _engineSound = nullptr;
	BaseSound* _moveSound = nullptr;
};
