#pragma once

#include "creatures/common/CreatureParts.h"
#include "creatures/common/PreallocatedStateMachine.h"
#include "creatures/common/SerialHitGuard.h"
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
class ParticlesBody;
class PhysicsParticles;
class UnbornStateController;

/// The small pale creature of the last fight: called out of the ground beside the player or
/// born of the princess, it chases the player, punches and lunges at a turned back, and dies
/// after a few blows; a dead one can be called again.
class Unborn final : public DefaultWorldObject, public LogicEntity, public DamageEntity, public DamageableEntity
{
public:
	Unborn();
	~Unborn() override;
	Unborn(const Unborn&) = delete;
	Unborn& operator=(const Unborn&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// The current state, then the fists follow their bones.
	void fixedUpdate(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	/// Event 0 to the current state.
	void takeDamage(DamageInfo* info) override;
	// It keeps no state of its own (an empty record); its bodies are saved by the world-object base.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }

	void setNoneState();
	void setAppearingState();
	void setStandingState();
	void setBirthState();
	void setAttackSimpleState();
	void setAttackJumpState();
	void setTakeDamageState();
	void setDeathState();
	void setHardDeathState();
	void setDeadState();
	/// Stores the direction (1 left, 2 right) and speed factor in the Moving state first.
	void setMovingState(int direction, float speedFactor);

	/// Moves the main body at once (no blending from the old place) and the pictures with it.
	void setTransform(float x, float y, float angle);
	/// One event to the current state; nothing without one.
	void sendEvent(int event, void* argument = nullptr);
	/// The damage rule of the states that can be hurt: player blows, one per swing.
	void handleDamage(DamageInfo* info);
	/// In or out of the world: fixed update, main body, skeleton.
	void setInPlay(bool inPlay);
	void setFistsActive(bool left, bool right);
	void emitImpactParticles();
	void emitHardDeathParticles();
	void restartAppearingParticles();
	void restartDisappearingParticles();
	void startSound(const std::string& id);

	/// The speed factor a move event carries (0.5 without one).
	static float speedFactorOf(void* argument);

	bool isInert() const { return _inert; }
	int getStateId() const;
	UnbornStateController* getCurrentState() const { return _states.current(); }
	BodyMovementController* getMovement() const { return _movement.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	b2Body* getFistBody(int index) const { return index >= 0 && index < 4 ? _fistBodies[index] : nullptr; }
	float getLife() const { return _life; }
	void setLife(float life) { _life = life; }
	float getMaxLife() const { return _maxLife; }

	// Callbacks (empty at first): the level script fills the hit and death ones, the handler
	// the born, appeared and dead ones.
	std::function<void()> strongHitCallback;
	std::function<void()> weakHitCallback;
	std::function<void()> deathCallback;
	std::function<void()> hardDeathCallback;
	std::function<void()> deadCallback;
	std::function<void()> bornCallback;
	std::function<void()> appearImpactCallback;
	std::function<void()> appearedCallback;
	PhysicsParticles* hitParticles = nullptr;
	PhysicsParticles* hardDeathParticles = nullptr;
	PhysicsParticles* impactParticles = nullptr;

private:
	CreatureParts<Unborn> parts();
	void switchTo(UnbornStateController* state);
	void placeFists();

	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _appearingParticles = nullptr;
	ParticlesBody* _disappearingParticles = nullptr;
	b2Body* _mainBody = nullptr;
	/// "Fist1Left", "Fist2Left", "Fist1Right", "Fist2Right".
	b2Body* _fistBodies[4] = {nullptr, nullptr, nullptr, nullptr};
	std::unique_ptr<BodyMovementController> _movement;
	PreallocatedStateMachine<UnbornStateController, Unborn> _states;
	UnbornStateController* _noneState = nullptr;
	UnbornStateController* _attackJumpState = nullptr;
	UnbornStateController* _attackSimpleState = nullptr;
	UnbornStateController* _birthState = nullptr;
	UnbornStateController* _deadState = nullptr;
	UnbornStateController* _deathState = nullptr;
	UnbornStateController* _hardDeathState = nullptr;
	UnbornStateController* _movingState = nullptr;
	UnbornStateController* _standingState = nullptr;
	UnbornStateController* _takeDamageState = nullptr;
	UnbornStateController* _appearingState = nullptr;
	std::map<std::string, BaseSound*> _soundsById;
	float _life = 3.0f;
	float _maxLife = 3.0f;
	SerialHitGuard _hitGuard;
	bool _inert = false;
};
