#pragma once

#include "player/contracts/DraggableObject.h"
#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/objects/TeleportableObject.h"
#include "world/objects/TossableObject.h"

#include <memory>
#include <vector>

class BaseSound;
class BodyMovementHelper;
class SpriteBodyImage;

/// A wooden box the player pushes, pulls and climbs; it stays upright on a planet and, when a
/// script arms it, kills what it falls on.
class DraggableBox final : public DefaultWorldObject,
                           public TossableObject,
                           public LogicEntity,
                           public TeleportableObject,
                           public DamageEntity,
                           public DraggableObject
{
public:
	/// Density, friction, restitution and gravity scale of the box's ground part.
	struct PhysicsSet
	{
		float density = 1.0f;
		float friction = 0.2f;
		float restitution = 0.0f;
		float gravityScale = 1.0f;
	};

	DraggableBox();
	~DraggableBox() override;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity
	void fixedUpdate(float step) override;

	// TossableObject
	void toss(float vx, float vy) override;
	bool canBeTossed() override { return true; }

	// TeleportableObject
	void teleportIn() override;
	void teleportOut() override;
	void moveTo(float x, float y, float angle) override;
	bool ownsFixture(b2Fixture* fixture) override;
	bool canTeleport() override { return true; }
	bool isTeleporting() override { return false; }

	// DamageEntity: only armed, well above the other body and falling fast.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// DraggableObject
	bool canGrab(b2Fixture*) override { return true; }
	bool canClimb(b2Fixture*) override { return _climb; }
	bool canMoveLeft() override { return true; }
	bool canMoveRight() override { return true; }
	void onGrabbed() override {}
	void moveLeft() override;
	void moveRight() override;
	void holdDrag() override;
	void releaseDrag() override;
	float getDragSpeed() override;

	// IStateble: {"_doDamage": bool}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 free, 1 dragged.
	int getDragMode() const { return _dragMode; }
	const PhysicsSet& getFreeSet() const { return _freeSet; }
	const PhysicsSet& getDragSet() const { return _dragSet; }
	/// The edit view's values: each written set is applied again while it is the one in use.
	void setFreeSet(const PhysicsSet& set);
	void setDragSet(const PhysicsSet& set);
	/// The ground contact rule's kick: a hard landing sounds unless one just did.
	void onGroundImpact(float impact);
	/// The speed at which it last met the ground, before the step solved the contact.
	void setImpactSpeed(float speed) { _impactSpeed = speed; }
	float getImpactSpeed() const { return _impactSpeed; }
	float getFrictionForContact() const { return _dragMode == 1 ? _dragSet.friction : _freeSet.friction; }
	b2Body* getGroundBody() const { return _groundBody; }
	BodyMovementHelper* getMovementHelper() const { return _movementHelper.get(); }

	/// Armed by level scripts.
	bool doDamage = false;

private:
	void applySet(const PhysicsSet& set, int mode);
	void move(int direction);
	bool isComplete() const { return _mainBody && _groundBody && !_groundFixtures.empty(); }

	std::unique_ptr<BodyMovementHelper> _movementHelper;
	b2Body* _mainBody = nullptr;
	b2Body* _groundBody = nullptr;
	std::vector<b2Fixture*> _groundFixtures;
	int _dragMode = 0;
	PhysicsSet _freeSet;
	PhysicsSet _dragSet;
	float _kickTimer = 0.0f;
	float _impactSpeed = 0.0f;
	BaseSound* _kickSound = nullptr;
	BaseSound* _dragSound = nullptr;
	SpriteBodyImage* _sprite = nullptr;
	bool _climb = true;
};
