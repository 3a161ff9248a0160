#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <memory>
#include <vector>

class BaseSound;
class TimeIncreaser;
class b2RevoluteJoint;

/// A ferris wheel on a motor that level scripts start and stop; it speeds up and slows down
/// smoothly and keeps its cabins hanging upright.
class FerrisWheel final : public DefaultWorldObject, public LogicEntity
{
public:
	FerrisWheel();
	~FerrisWheel() override;
	FerrisWheel(const FerrisWheel&) = delete;
	FerrisWheel& operator=(const FerrisWheel&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity: the cabins stay upright; the speed ramps run.
	void fixedUpdate(float dt) override;

	/// Ramps the motor up to its scene speed over the start time.
	void start();
	/// Ramps the motor down to rest from whatever speed it has.
	void stop();
	/// Stops at once, without a ramp: how a level keeps its wheel still until the park opens.
	void holdStill();

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 running, 1 stopped, 2 stopping, 3 starting.
	int getState() const { return static_cast<int>(_state); }
	b2RevoluteJoint* getJoint() const { return _joint; }
	const std::vector<b2Body*>& getCabins() const { return _cabins; }

private:
	enum class State : int
	{
		Running = 0,
		Stopped = 1,
		Stopping = 2,
		Starting = 3
	};

	void turnCabinsUpright();
	void setMotorSpeed(float speed);

	b2Body* _mainBody = nullptr;
	std::vector<b2Body*> _cabins;
	b2RevoluteJoint* _joint = nullptr;
	std::unique_ptr<TimeIncreaser> _ramp;
	float _speed = 0.0f;
	float _stopTime = 3.0f;
	float _startTime = 3.0f;
	State _state = State::Stopped;
	BaseSound* _motorSound = nullptr;
	BaseSound* _wheelSound = nullptr;
};
