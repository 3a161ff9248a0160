#pragma once

#include "creatures/common/CooldownHitGuard.h"
#include "creatures/common/CreatureParts.h"
#include "creatures/common/PreallocatedStateMachine.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class BaseSound;
class BodyMovementController;
class PhysicsParticles;
class PriestStateController;

/// The robed priest of chapters 2 and 3: walks at the player, strikes with its fist close up,
/// slams its crook a little farther off, takes five blows, and raises the dead headless.
class Priest final : public DefaultWorldObject, public LogicEntity, public DamageableEntity, public DamageEntity
{
public:
	Priest();
	~Priest() override;
	Priest(const Priest&) = delete;
	Priest& operator=(const Priest&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	void fixedUpdate(float dt) override;
	/// Event 0 to the current state.
	void takeDamage(DamageInfo* info) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: "_life" and "State" (0 without a state).
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void setAttackCloseState();
	void setAttackDistanceState();
	void setDeathState();
	void setMovingState();
	void setResurrectState();
	void setStandingState();
	void setTurnState();

	/// One event to the current state; nothing without one.
	void sendEvent(int event, void* argument = nullptr);
	/// The damage rule every state but Death applies: player blows only, one per cooldown.
	void handleDamage(DamageInfo* info);
	/// The hurt and dying bursts at the main body (fractions 1.0 and 0.5).
	void emitBloodAtBody();
	/// The crook's ground hit, 5 m ahead and 1.7 m down in the body's frame.
	void emitGroundHit();
	void startSound(const std::string& id);

	bool isInert() const { return _inert; }
	int getStateId() const;
	PriestStateController* getCurrentState() const { return _states.current(); }
	BodyMovementController* getMovement() const { return _movement.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	b2Body* getCrookBody() const { return _crookBody; }
	b2Body* getArmBody() const { return _armBody; }
	float getLife() const { return _life; }
	CooldownHitGuard& hitGuard() { return _hitGuard; }

	// Filled by level scripts (the resurrect one by the priest's resurrection handler).
	std::function<void(Priest*)> deathCallback;
	std::function<void(Priest*)> leftFootstepCallback;
	std::function<void(Priest*)> rightFootstepCallback;
	std::function<void(Priest*)> resurrectEventCallback;
	/// Given by level scripts ("PriestHitGroundParticles", "PriestBloodHit", "PriestBloodDead").
	PhysicsParticles* groundHitParticles = nullptr;
	PhysicsParticles* bloodHitParticles = nullptr;
	PhysicsParticles* bloodDeadParticles = nullptr;
	float walkSpeed = 1.5f;

private:
	CreatureParts<Priest> parts();
	void switchTo(PriestStateController* state);
	void placeWeaponBodies();

	b2Body* _mainBody = nullptr;
	b2Body* _crookBody = nullptr;
	b2Body* _armBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	std::unique_ptr<BodyMovementController> _movement;
	PreallocatedStateMachine<PriestStateController, Priest> _states;
	PriestStateController* _attackCloseState = nullptr;
	PriestStateController* _attackDistanceState = nullptr;
	PriestStateController* _deathState = nullptr;
	PriestStateController* _movingState = nullptr;
	PriestStateController* _resurrectState = nullptr;
	PriestStateController* _standingState = nullptr;
	PriestStateController* _turnState = nullptr;
	std::map<std::string, BaseSound*> _soundsById;
	CooldownHitGuard _hitGuard{2.0f};
	float _life = 5.0f;
	bool _inert = false;
};
