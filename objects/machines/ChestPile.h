#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class b2PrismaticJoint;

/// A pile of chests that a level script raises once on its track.
class ChestPile final : public DefaultWorldObject, public LogicEntity
{
public:
	ChestPile() = default;
	~ChestPile() override = default;
	ChestPile(const ChestPile&) = delete;
	ChestPile& operator=(const ChestPile&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void moveToUpperLimit();
	/// Sinks the pile along its track to the lower limit.
	void moveDown();

	// LogicEntity: stops the pile at either end.
	void fixedUpdate(float dt) override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 rising, 1 stopped at the top, 2 sinking, 3 stopped at the bottom.
	int getState() const { return static_cast<int>(_state); }
	b2PrismaticJoint* getJoint() const { return _joint; }

private:
	enum class State : int
	{
		Rising = 0,
		AtUpper = 1,
		Sinking = 2,
		AtLower = 3
	};

	void setMotorSpeed(float speed);

	b2PrismaticJoint* _joint = nullptr;
	State _state = State::AtUpper;
	float _speed = 0.0f;
};
