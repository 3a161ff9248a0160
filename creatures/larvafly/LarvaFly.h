#pragma once

#include "creatures/common/CreatureParts.h"
#include "creatures/common/PreallocatedStateMachine.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_math.h>

class BaseSound;
class PhysicsParticles;
class LarvaFlyAttackStateController;
class LarvaFlyBirthStateController;
class LarvaFlyStartAttackStateController;
class LarvaFlyStateController;

/// The small flying larva of the larva boss fight: born beside the boss, it flies up beside
/// the player, hovers, recoils and dives; it cannot be hurt and dies when its dive hits ground.
class LarvaFly final : public DefaultWorldObject, public LogicEntity, public DamageEntity, public DamageableEntity
{
public:
	enum Sound
	{
		BirthSound,
		WaitSound,
		AttackSound,
		DieSound,
		SoundCount
	};

	LarvaFly();
	~LarvaFly() override;
	LarvaFly(const LarvaFly&) = delete;
	LarvaFly& operator=(const LarvaFly&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void fixedUpdate(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	/// Event 5 to the current state; no state heeds it.
	void takeDamage(DamageInfo* info) override;
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void setNoneState();
	/// mode: 0 bends left, 1 straight up, 2 bends right; speed index 0 slow to 2 fast.
	void setBirthState(int mode, int speedIndex);
	void setFlyState();
	void setStartAttackState(const b2Vec2& target);
	void setAttackState(const b2Vec2& target);
	void setDeathState();
	void setDeadState();

	/// One event to the current state; nothing without one.
	void sendEvent(int event, void* argument = nullptr);
	/// 1 left, 2 right: the skeleton mirrored to match.
	void setFacing(int facing);
	/// Body, picture and fixed update on or off.
	void setInPlay(bool inPlay);
	void startSound(Sound sound);
	void stopSound(Sound sound);

	bool isInert() const { return _inert; }
	bool hasState() const { return _states.current() != nullptr; }
	int getStateId() const;
	/// The birth path the last birth was given (its mode); 1 before any.
	int getBirthMode() const;
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

	int direction = 1;
	PhysicsParticles* birthAwakeParticles = nullptr;
	PhysicsParticles* birthParticles = nullptr;
	PhysicsParticles* deathParticles = nullptr;
	float birthSlowSpeed = 35.0f;
	float birthMediumSpeed = 45.0f;
	float birthFastSpeed = 55.0f;
	float flySpeed = 15.0f;
	float preparingTime = 1.0f;
	float attackSpeed = 35.0f;
	float attackCorrectionTime = 1.0f;
	/// Radians per second.
	float rotationSpeed = 1.0471976f;
	/// In the player body's frame, by the larva's facing.
	b2Vec2 localAttackPointLeft{0.0f, 0.0f};
	b2Vec2 localAttackPointRight{0.0f, 0.0f};
	float distanceError = 4.0f;
	float distanceAttackPrepare = 2.0f;

private:
	CreatureParts<LarvaFly> parts();
	void switchTo(LarvaFlyStateController* state);
	void readProperties();

	b2Body* _mainBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	BaseSound* _sounds[SoundCount] = {nullptr, nullptr, nullptr, nullptr};
	PreallocatedStateMachine<LarvaFlyStateController, LarvaFly> _states;
	LarvaFlyStateController* _noneState = nullptr;
	LarvaFlyBirthStateController* _birthState = nullptr;
	LarvaFlyStateController* _flyState = nullptr;
	LarvaFlyStartAttackStateController* _startAttackState = nullptr;
	LarvaFlyAttackStateController* _attackState = nullptr;
	LarvaFlyStateController* _deathState = nullptr;
	LarvaFlyStateController* _deadState = nullptr;
	bool _inert = false;
};
