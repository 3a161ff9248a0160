#pragma once

#include "player/contracts/DraggableObject.h"
#include "view/lights/LensFlareOverlapObject.h"
#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_math.h>

#include <memory>
#include <set>

class BaseSound;
class Raycast2D;
class b2RevoluteJoint;
struct RaycastResult;

/// A two-wheeled cart the player pushes and pulls on its motor-driven wheels; it stops at
/// rising ground, rides on lifts and hurts what it hits at speed.
class DraggableCart final : public DefaultWorldObject,
                            public LogicEntity,
                            public DamageEntity,
                            public DraggableObject,
                            public LensFlareOverlapObject
{
public:
	DraggableCart();
	~DraggableCart() override;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity: probes, platform ride, wheel creaks.
	void fixedUpdate(float step) override;

	// DamageEntity: always a cart hit, harmful from 3 m/s.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// DraggableObject
	bool canGrab(b2Fixture* fixture) override;
	bool canClimb(b2Fixture*) override { return false; }
	bool canMoveLeft() override { return !_blockLeft && draggable; }
	bool canMoveRight() override { return !_blockRight && draggable; }
	void onGrabbed() override;
	void moveLeft() override;
	void moveRight() override;
	void holdDrag() override;
	void releaseDrag() override;
	float getDragSpeed() override;

	/// The lens flare hides while it overlaps this fixture.
	b2Fixture* getLensFlareOverlapFixture() const { return _draggableFixture; }
	// LensFlareOverlapObject: the frame, as above, once a level registers the cart.
	b2Fixture* getOverlapFixture() override { return _draggableFixture; }

	b2Fixture* getBlockLeft() const { return _blockLeft; }
	b2Fixture* getBlockRight() const { return _blockRight; }
	b2Fixture* getFixtureBelow() const { return _below; }
	bool isMoving() const { return _moving; }
	/// Probe points in the frame's axes: left, right, bottom.
	b2Vec2 getProbePoint(int index) const { return _probes[index]; }

	/// Scripts clear it to make the cart refuse every drag.
	bool draggable = true;

	/// The frame's inset corners (bottom-left, top-left, top-right, bottom-right) from its
	/// first fixture; a corner the shape lacks stays at the origin.
	static void cornersOf(const b2Fixture* fixture, float inset, b2Vec2 corners[4]);

private:
	void collectGround();
	b2Fixture* probe(const b2Vec2& from, const b2Vec2& direction, bool limited);
	void creak(b2Body* wheel, float& lastAngle, float step);
	void setMotorSpeeds(float speed);
	void move(int direction, bool blocked, float speed);
	bool isComplete() const;

	BaseSound* _dragSound = nullptr;
	int _hold = 0;
	int _direction = 2;
	bool _moving = false;
	float _wheelSpeed = 0.0f;
	b2Body* _mainBody = nullptr;
	b2Body* _frame = nullptr;
	b2Body* _leftWheel = nullptr;
	b2Body* _rightWheel = nullptr;
	b2RevoluteJoint* _leftJoint = nullptr;
	b2RevoluteJoint* _rightJoint = nullptr;
	std::unique_ptr<Raycast2D> _ray;
	std::unique_ptr<RaycastResult> _hit;
	float _inset = 0.015f;
	std::set<b2Fixture*> _ground;
	b2Fixture* _below = nullptr;
	b2Fixture* _blockLeft = nullptr;
	b2Fixture* _blockRight = nullptr;
	b2Fixture* _draggableFixture = nullptr;
	b2Vec2 _corners[4];
	b2Vec2 _probes[3];
	float _leftCreakAngle = 0.0f;
	float _rightCreakAngle = 0.0f;
	float _leftCreakStep = 150.0f;
	float _rightCreakStep = 150.0f;
};
