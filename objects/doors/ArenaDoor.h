#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>

class ParticlesBody;
class b2PrismaticJoint;

/// The heavy door of an arena: it closes by itself when the level is built and rises when the
/// arena's script says, throwing up dust at the top.
class ArenaDoor final : public DefaultWorldObject, public LogicEntity
{
public:
	ArenaDoor() = default;
	~ArenaDoor() override = default;
	ArenaDoor(const ArenaDoor&) = delete;
	ArenaDoor& operator=(const ArenaDoor&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// Turns the motor upward at once, whatever the door is doing.
	void raise();
	/// Turns the motor downward at once and throws up dust, whatever the door is doing.
	void lower();
	/// For level scripts: the state (0 to 3) and the motor's speed as given, with no sound or dust;
	/// another state is refused with a line.
	void setStateAndMotorSpeed(int state, float speed);

	// LogicEntity: stops the run at its limit, hook first.
	void fixedUpdate(float step) override;

	// IStateble: {"State"}; a load restarts the run toward the saved end.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 closing, 1 closed, 2 rising, 3 up.
	int getState() const { return static_cast<int>(_state); }
	b2PrismaticJoint* getJoint() const { return _joint; }
	b2Body* getDoorBody() const { return _doorBody; }

	std::function<void()> onUpperLimitReached;
	std::function<void()> onLowerLimitReached;

private:
	enum class State : int
	{
		Closing = 0,
		Closed = 1,
		Rising = 2,
		Up = 3
	};

	void setMotion(State state, float speed);
	void burstDust();

	b2PrismaticJoint* _joint = nullptr;
	b2Body* _doorBody = nullptr;
	b2Body* _mainBody = nullptr;
	ParticlesBody* _dust = nullptr;
	State _state = State::Closing;
	float _speed = 0.0f;
};
