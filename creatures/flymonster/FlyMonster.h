/*
 * A flying creature that is at once a world object, a stepped logic entity, a dealer of damage and
 * a taker of it. Orders arrive through sendEvent and the move methods, blows through takeDamage,
 * and the set...State methods name the states it can be in. The states call back into this class
 * for sounds, dust, tentacle particles and the hit rule. The public callbacks let an outside
 * driver learn when an attack or a recoil has ended, and the public numbers tune that driver's
 * distances and times.
 */
#pragma once

#include "creatures/common/CreatureParts.h"
#include "creatures/common/PreallocatedStateMachine.h"
#include "creatures/common/SerialHitGuard.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <memory>

class BaseSound;
class BodyMovementController;
class ParticlesBody;
class PhysicsParticles;
class FlyMonsterStateController;

namespace skeleton
{
class Bone;
}

/// The winged tentacled flier: asleep until the player comes near, it chases him and lashes
/// out with two tentacles, holding its distance; any blow hurts it, but not while it is up in
/// the air in mid-attack.
class FlyMonster final : public DefaultWorldObject, public LogicEntity, public DamageEntity, public DamageableEntity
{
public:
	enum Sound
	{
		TakeDamageSound,
		AttackLoopSound,
		WaitSound,
		WakeSound,
		DieSound,
		// Has to stay last: its value, 5, sizes the _sounds array.
		SoundCount
	};

	FlyMonster();
	~FlyMonster() override;
	FlyMonster(const FlyMonster&) = delete;
	FlyMonster& operator=(const FlyMonster&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void fixedUpdate(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	void takeDamage(DamageInfo* info) override;
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void setNoneState();
	void setAttackState();
	void setDeadState();
	void setDeathState();
	void setSitState();
	void setTakeDamageState();
	void setWaitState();
	void setWalkState();

	bool isBlockedToward(int direction) const;
	void moveLeft();
	void moveRight();
	void sendEvent(int event, void* argument = nullptr);
	void startDust();
	void stopDust();
	/// Tentacle 0 or 1: its particles restarted (on) or stopped.
	void setTentacleParticles(int tentacle, bool on);
	void stopTentacleParticles();
	/// The hit rule.
	void hit(DamageInfo* info);
	/// Body and fixed update on or off.
	void setEnabled(bool enabled);
	void startSound(Sound sound);
	void stopSound(Sound sound);

	bool isInert() const { return _inert; }
	bool isEnabled() const { return _enabled; }
	int getStateId() const;
	int getStartState() const { return _startState; }
	float getLife() const { return _life; }
	// Gives null for an index other than 0 or 1. The attack state pairs body 0 with tentacle 1 and
	// body 1 with tentacle 2, so this order must match setTentacleParticles.
	b2Body* getDamageBody(int index) const { return index == 0 ? _damageBody1 : index == 1 ? _damageBody2 : nullptr; }
	BodyMovementController* getMovement() const { return _movement.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	FlyMonsterStateController* getCurrentState() const { return _states.current(); }

	// May be empty, so callers test it first. The attack state runs it when the animation
	// completes, just before going to Wait.
	std::function<void()> attackFinishedCallback;
	// Run at the end of the recoil animation, not at the moment of the blow.
	std::function<void()> damageTakenCallback;
	std::function<void()> lightHitCallback;
	std::function<void()> heavyHitCallback;
	std::function<void()> killedCallback;
	PhysicsParticles* hitParticles = nullptr;
	PhysicsParticles* partsParticles = nullptr;
	// Walk uses it whole and Attack divides it by 2.5, so 5.5 gives 2.2 while attacking.
	float walkSpeed = 5.5f;
	// Measured between the two main bodies. It wakes a sleeper at this distance or nearer, and
	// past it a chase counts as lost.
	float minWakeUpDistance = 10.0f;
	float minAttackDistance = 3.0f;
	float restTime = 1.0f;
	// Seconds out of range before giving up; the handler applies it to two separate waits in turn.
	float maxFollowTime = 1.0f;

private:
	CreatureParts<FlyMonster> parts();
	void switchTo(FlyMonsterStateController* state);
	void placeDamageBodies();

	b2Body* _mainBody = nullptr;
	b2Body* _damageBody1 = nullptr;
	b2Body* _damageBody2 = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	const skeleton::Bone* _damageBone1 = nullptr;
	const skeleton::Bone* _damageBone2 = nullptr;
	ParticlesBody* _damageParticles[2] = {nullptr, nullptr};
	ParticlesBody* _dustLeft = nullptr;
	ParticlesBody* _dustRight = nullptr;
	std::unique_ptr<BodyMovementController> _movement;
	PreallocatedStateMachine<FlyMonsterStateController, FlyMonster> _states;
	// Eight slots, as many as the state ids 0 to 7; a state with id 8 would need a larger array.
	FlyMonsterStateController* _byId[8] = {};
	BaseSound* _sounds[SoundCount] = {};
	// 3 is FlyMonsterStateId::Sit, the one value for which the handler puts the monster to sleep
	// at the start.
	int _startState = 3;
	float _maxLife = 1.0f;
	float _life = 1.0f;
	bool _enabled = true;
	SerialHitGuard _hitGuard;
	bool _inert = false;
};
