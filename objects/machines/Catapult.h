#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class ParticlesBody;
class b2RevoluteJoint;

/// A catapult arm that a level script fires once; its motor throws the arm up to its stop.
class Catapult final : public DefaultWorldObject, public LogicEntity
{
public:
	Catapult() = default;
	~Catapult() override = default;
	Catapult(const Catapult&) = delete;
	Catapult& operator=(const Catapult&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void launch();
	void reset();

	// LogicEntity: the arm's two stops.
	void fixedUpdate(float dt) override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 launching, 1 launched, 2 resetting, 3 ready.
	int getState() const { return static_cast<int>(_state); }
	b2RevoluteJoint* getJoint() const { return _joint; }

private:
	enum class State : int
	{
		Launching = 0,
		Launched = 1,
		Resetting = 2,
		Ready = 3
	};

	void runMotor(float speed);

	b2RevoluteJoint* _joint = nullptr;
	float _launchSpeed = 0.0f;
	BaseSound* _throwSound = nullptr;
	BaseSound* _resetSound = nullptr;
	b2Body* _mainBody = nullptr;
	ParticlesBody* _dust = nullptr;
	State _state = State::Ready;
};
