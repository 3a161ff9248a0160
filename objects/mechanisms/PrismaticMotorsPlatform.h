#pragma once

#include "objects/mechanisms/BodyAnchor.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <vector>

class BaseSound;
class b2PrismaticJoint;

/// A lifting platform with columns on a motorised rail: free while it travels, frozen once it
/// arrives; it groans differently with a box riding on it.
class PrismaticMotorsPlatform final : public DefaultWorldObject, public LogicEntity
{
public:
	PrismaticMotorsPlatform() = default;
	~PrismaticMotorsPlatform() override = default;
	PrismaticMotorsPlatform(const PrismaticMotorsPlatform&) = delete;
	PrismaticMotorsPlatform& operator=(const PrismaticMotorsPlatform&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	void addViewToLayer() override;
	engine::Node* getMainNode() override;

	/// Places the anchor node on the main body (every frame).
	virtual void syncAnchorNode(float dt);
	/// 1 down, 0 up; any other value thaws the platform and never freezes it.
	void setDirection(int direction);

	// LogicEntity: freezes the bodies within 0.01 m of the target limit.
	void fixedUpdate(float step) override;

	// IStateble: {"_boxInside", "_direction"}.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// Kept by the box contact rule.
	void setBoxInside(bool inside) { _boxInside = inside; }
	bool isBoxInside() const { return _boxInside; }
	b2Fixture* getBoxSensor() const { return _boxSensor; }
	int getDirection() const { return _direction; }
	bool hasReached() const { return _reached; }
	b2PrismaticJoint* getJoint() const { return _joint; }
	b2Body* getPlatformBody() const { return _platformBody; }
	const std::vector<b2Body*>& getColumnBodies() const { return _columnBodies; }

private:
	void setBodiesType(bool moving);

	b2PrismaticJoint* _joint = nullptr;
	b2Fixture* _boxSensor = nullptr;
	b2Body* _mainBody = nullptr;
	b2Body* _platformBody = nullptr;
	std::vector<b2Body*> _columnBodies;
	BodyAnchor _anchor;
	int _direction = 1;
	bool _reached = true;
	float _lowerLimit = 0.0f;
	float _upperLimit = 0.0f;
	bool _boxInside = false;
	BaseSound* _upSound = nullptr;
	BaseSound* _downSound = nullptr;
	BaseSound* _downStuckSound = nullptr;
	BaseSound* _upStuckSound = nullptr;
};
