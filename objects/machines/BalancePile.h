#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_math.h>

#include <memory>

class SpeedIncreaser;
class b2RevoluteJoint;

/// A seesaw beam that tips toward the side the player stands on, faster the farther out, and
/// creaks as it turns.
class BalancePile final : public DefaultWorldObject, public LogicEntity
{
public:
	BalancePile();
	~BalancePile() override;
	BalancePile(const BalancePile&) = delete;
	BalancePile& operator=(const BalancePile&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity: follows the player on the beam and creaks.
	void fixedUpdate(float dt) override;

	// IStateble: {"PreviousAngle": degrees of the last creak}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 level or nobody on it, 1 player on the left, 2 on the right.
	int getTilt() const { return _tilt; }
	float getPreviousAngle() const { return _previousAngle; }
	float getLeverLength() const { return _leverLength; }
	b2RevoluteJoint* getJoint() const { return _joint; }

private:
	void levelOut();
	void rampTo(float target);
	/// The player standing on the beam with its main fixture, or null.
	BaseWorldObject* playerOnBeam() const;

	b2Body* _mainBody = nullptr;
	b2Body* _beam = nullptr;
	b2RevoluteJoint* _joint = nullptr;
	int _tilt = 0;
	b2Vec2 _topLeft = b2Vec2(0.0f, 0.0f);
	float _leverLength = 0.0f;
	float _maxSpeed = 0.0f;
	float _creakAngle = 5.0f;
	float _previousAngle = 0.0f;
	float _changeRate = 3.5f;
	std::unique_ptr<SpeedIncreaser> _ramp;
};
