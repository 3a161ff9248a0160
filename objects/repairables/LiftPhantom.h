#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/objects/RepairableObject.h"

class BaseSound;
class b2PrismaticJoint;

/// A broken lift: its cabin holds only while the light aura mends it, then drops hard and crushes
/// whoever stands below.
class LiftPhantom final : public DefaultWorldObject, public RepairableObject, public LogicEntity, public DamageEntity
{
public:
	LiftPhantom() = default;
	~LiftPhantom() override = default;
	LiftPhantom(const LiftPhantom&) = delete;
	LiftPhantom& operator=(const LiftPhantom&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void setBroken();
	/// Plays the repair from its start.
	void startRepair();

	// RepairableObject
	void repair() override;
	b2Vec2 getRepairPosition() override;

	// LogicEntity: the motor holds the cabin only while asked to and mended.
	void fixedUpdate(float step) override;

	// DamageEntity: the falling cabin crushes a standing player below it.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"State": 1 broken or 0 repairing, "MotorState": 0 may hold or 1 off}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return _state; }
	bool isRepaired() const { return _repaired; }
	b2Body* getCabinBody() const { return _cabinBody; }
	b2PrismaticJoint* getPileJoint() const { return _pileJoint; }

	/// Written by level scripts: 0 the motor may hold the cabin, 1 it is off.
	int motorState = 1;

private:
	void showBoth(const char* animation, bool loop);
	bool cabinHeld() const { return motorState == 0 && _repaired; }

	BaseSound* _sound = nullptr;
	SkeletonAnimationBody* _cabin = nullptr;
	SkeletonAnimationBody* _pile = nullptr;
	int _state = 1;
	b2PrismaticJoint* _pileJoint = nullptr;
	bool _repaired = false;
	b2Body* _mainBody = nullptr;
	b2Body* _cabinBody = nullptr;
};
