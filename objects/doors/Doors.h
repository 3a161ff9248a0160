#pragma once

#include "world/objects/DefaultWorldObject.h"

class b2RevoluteJoint;

/// A pair of swinging doors turned by their joint's motor: closed one way, opened the other.
class Doors final : public DefaultWorldObject
{
public:
	Doors() = default;
	~Doors() override = default;
	Doors(const Doors&) = delete;
	Doors& operator=(const Doors&) = delete;

	bool init() override;
	int getType() override;

	void close();
	void open();

	// IStateble: {"State": 0 closed, 1 open}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Closed = 0,
		Open = 1
	};

	void drive(float speed);

	b2RevoluteJoint* _joint = nullptr;
	// Closed as the scene builds them, so a checkpoint taken before anyone opened them keeps
	// them closed.
	State _state = State::Closed;
	float _speed = 0.0f;
	float _maxTorque = 0.0f;
};
