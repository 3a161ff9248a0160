#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class b2RevoluteJoint;

/// A bridge over a pit that its motor swings down across the pit and back up, screeching.
class PitBridge final : public DefaultWorldObject, public LogicEntity
{
public:
	PitBridge() = default;
	~PitBridge() override = default;
	PitBridge(const PitBridge&) = delete;
	PitBridge& operator=(const PitBridge&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void lower();
	void setLowered();
	void raise();
	void setRaised();

	// LogicEntity: stops the swing at the limit it heads for.
	void fixedUpdate(float step) override;

	// IStateble: {"State"}; a bridge saved while swinging swings on.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 lowering, 1 lowered, 2 raising, 3 raised.
	int getState() const { return static_cast<int>(_state); }
	b2RevoluteJoint* getJoint() const { return _joint; }

private:
	enum class State : int
	{
		Lowering = 0,
		Lowered = 1,
		Raising = 2,
		Raised = 3
	};

	void setMotion(State state, float speed, float progression, bool startSound);

	b2RevoluteJoint* _joint = nullptr;
	State _state = State::Raised;
	BaseSound* _sound = nullptr;
	float _speed = 0.0f;
};
