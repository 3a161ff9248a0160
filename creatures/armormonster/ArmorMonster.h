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
class ArmorMonsterStateController;

namespace skeleton
{
class Bone;
}

/// The armoured brute of the chapter-three levels: an aura barrier turns light blows aside and
/// throws the player back; a strong or knife blow breaks it and stuns the brute, and only then
/// do blows cost it life. It attacks with three arm swings that smash and scratch the ground.
class ArmorMonster final : public DefaultWorldObject, public LogicEntity, public DamageEntity, public DamageableEntity
{
public:
	enum Sound
	{
		StandbySound,
		DieSound,
		ChaseSound,
		AuraDamageSound,
		AuraStrikeSound,
		TakeDamageSound,
		GroundScratchSound,
		GroundHitWeakSound,
		GroundHitStrongSound,
		SoundCount
	};

	ArmorMonster();
	~ArmorMonster() override;
	ArmorMonster(const ArmorMonster&) = delete;
	ArmorMonster& operator=(const ArmorMonster&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// The current state, then the arm bodies follow their bones.
	void fixedUpdate(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	void takeDamage(DamageInfo* info) override;
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void setNoneState();
	void setWaitState();
	void setWalkState();
	void setAttackState();
	void setDamageBlockState();
	void setStanInState();
	void setStanState();
	void setTakeDamageState();
	void setStanOutState();
	void setDeathState();
	void setDeadState();

	/// Whether it cannot walk on toward the side (1 left, 2 right).
	bool isBlockedToward(int direction) const;
	/// Event 2 (stop) to the current state.
	void stop();
	void sendEvent(int event, void* argument = nullptr);
	void emitGroundScratch();
	void emitWeakGroundHit();
	void emitStrongGroundHit();

	/// The barrier's answer to a blow.
	void barrierHit(DamageInfo* info);
	/// A blow on the stunned monster.
	void stunnedHit(DamageInfo* info);
	void setInPlay(bool inPlay);
	void startSound(Sound sound);
	void stopSound(Sound sound);

	bool isInert() const { return _inert; }
	int getStateId() const;
	int getStartState() const { return _startState; }
	float getLife() const { return _life; }
	float getBarrierLife() const { return _barrierLife; }
	b2Body* getArmBody(int index) const { return index == 0 ? _arm1Body : index == 1 ? _arm2Body : nullptr; }
	BodyMovementController* getMovement() const { return _movement.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

	std::function<void()> stunStartedCallback;
	std::function<void()> hitWhileStunnedCallback;
	std::function<void()> damageTakenCallback;
	std::function<void()> hitBlockedCallback;
	std::function<void()> barrierBrokenCallback;
	std::function<void()> killedCallback;
	std::function<void()> groundScratchCallback;
	std::function<void()> strongGroundHitCallback;
	std::function<void()> weakGroundHitCallback;
	PhysicsParticles* auraDamageParticles = nullptr;
	PhysicsParticles* hitParticles = nullptr;
	PhysicsParticles* partsParticles = nullptr;
	PhysicsParticles* groundScratchLeftParticles = nullptr;
	PhysicsParticles* groundScratchRightParticles = nullptr;
	PhysicsParticles* weakGroundHitParticles = nullptr;
	PhysicsParticles* strongGroundHitParticles = nullptr;
	float walkSpeed = 5.5f;
	float stanTime = 2.0f;
	float minFollowPlayerDistance = 9.0f;
	float minAttackDistance = 4.0f;
	float maxFollowTime = 2.0f;

private:
	CreatureParts<ArmorMonster> parts();
	void switchTo(ArmorMonsterStateController* state);
	void placeArms();
	void restartAuraStrike();

	SkeletonAnimationBody* _skeleton = nullptr;
	const skeleton::Bone* _arm1Bone = nullptr;
	const skeleton::Bone* _arm2Bone = nullptr;
	b2Body* _mainBody = nullptr;
	b2Body* _arm1Body = nullptr;
	b2Body* _arm2Body = nullptr;
	ParticlesBody* _auraStrikeParticles = nullptr;
	std::unique_ptr<BodyMovementController> _movement;
	PreallocatedStateMachine<ArmorMonsterStateController, ArmorMonster> _states;
	ArmorMonsterStateController* _byId[11] = {};
	BaseSound* _sounds[SoundCount] = {};
	int _startState = 1;
	float _maxLife = 1.0f;
	float _life = 1.0f;
	float _maxBarrierLife = 1.0f;
	float _barrierLife = 1.0f;
	SerialHitGuard _hitGuard;
	bool _inert = false;
};
