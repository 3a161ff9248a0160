#pragma once

#include "creatures/common/CreatureParts.h"
#include "creatures/common/CreatureStateMachine.h"
#include "creatures/common/SerialHitGuard.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

class BaseSound;
class BodyMovementController;
class HeadlessStateController;
class PhysicsParticles;

/// The slow walking dead of chapters 2 and 3: sits until the player comes near, walks after
/// the player and swings a weapon in each hand; the priest's ritual can raise it again.
class Headless final : public DefaultWorldObject, public LogicEntity, public DamageEntity, public DamageableEntity
{
public:
	/// "InitialState": how the handler's start puts it into play.
	enum InitialState
	{
		SIT = 0,
		STAND = 1,
		NONE = 2
	};

	Headless();
	~Headless() override;
	Headless(const Headless&) = delete;
	Headless& operator=(const Headless&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void fixedUpdate(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	/// The damage event to the current state.
	void takeDamage(DamageInfo* info) override;

	// IStateble: "Enabled", "Life", "State", "Direction", "ScaleX", "ScaleY", "Opacity".
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return stateSaved; }
	void loadPhysicsState(Json::Value state) override;

	/// The switch: the old state's exit, then next (owned, may be null) wired and entered.
	void setState(HeadlessStateController* next);
	void setNoneState();
	void setStandingState();
	void setMovingState(int direction);
	void setSitState();
	void setSimpleDeathState();
	void setAttackState();
	void setSquashDeathState();
	void setTakeDamageState();
	void setResurrectState();
	/// Lying dead from a load: no sound, no blood.
	void setDeadState();

	/// Facing from "Direction", then the start state from "InitialState".
	void initialiseState();
	/// The stop event.
	void stop();
	/// One event to the current state; nothing without one.
	void sendEvent(int event, void* argument = nullptr);
	/// In or out of play: bodies active or not, fixed update on or off (the skeleton stays).
	void setEnabled(bool enabled);
	/// A wall on that side (1 left, 2 right): a side contact or a side probe hit.
	bool isSideBlocked(int side) const;

	void emitBloodHit(const b2Filter& filter, const b2Vec2& position, float angle);
	void emitBloodDead(const b2Filter& filter, const b2Vec2& position, float angle, float fraction);
	/// The blood bursts at the main body (its place, angle and first fixture's filter).
	void emitBloodHitAtBody();
	void emitBloodDeadAtBody(float fraction);
	void emitPartsAtBody();
	/// The resurrection burst between the feet.
	void emitHitParticles();
	/// Starts one of its own sounds (silent when the id is not its own).
	void startSound(const std::string& id);
	BaseSound* getSound(const std::string& id) const;

	/// Whether it lacks a part it cannot live without (it then stays out of play).
	bool isInert() const { return _inert; }
	int getStateId() const;
	HeadlessStateController* getCurrentState() const { return _states.current(); }
	const CreatureStateMachine<HeadlessStateController, Headless>& getStates() const { return _states; }
	BodyMovementController* getMovement() const { return _movement.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	b2Body* getLeftDamageBody() const { return _leftDamageBody; }
	b2Body* getRightDamageBody() const { return _rightDamageBody; }
	int getInitialState() const { return _initialState; }
	int getDirection() const { return _direction; }
	float getLife() const { return _life; }
	void setLife(float life) { _life = life; }
	float getMaxLife() const { return _maxLife; }
	float getWalkSpeed() const { return _walkSpeed; }
	bool isEnabled() const { return _enabled; }
	/// Whether a saved record has put it where it is (a continue or a restart).
	bool wasRestored() const { return _restored; }
	SerialHitGuard& hitGuard() { return _hitGuard; }

	/// Run when a player blow kills it, before the death state; empty by default.
	std::function<void()> onDeath;
	/// The priest's ritual may raise it.
	bool resurrectable = false;
	bool stateSaved = true;
	/// Cleared: loads leave it as the level made it.
	bool loadApplied = true;
	float minDistanceToStand = 1.0f;
	float minDistanceToFollowPlayer = 1.0f;
	float minDistanceToAttack = 1.0f;
	PhysicsParticles* bloodHitParticles = nullptr;
	PhysicsParticles* bloodDeadParticles = nullptr;
	PhysicsParticles* partsParticles = nullptr;
	/// Resurrection particles, given by level scripts.
	PhysicsParticles* hitParticles = nullptr;

private:
	CreatureParts<Headless> parts();
	void placeWeaponBodies();
	void placeWeaponBody(b2Body* body, const char* bone);
	void setBodiesActive(bool active);

	b2Body* _mainBody = nullptr;
	b2Body* _leftDamageBody = nullptr;
	b2Body* _rightDamageBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	std::unique_ptr<BodyMovementController> _movement;
	CreatureStateMachine<HeadlessStateController, Headless> _states;
	std::map<std::string, BaseSound*> _soundsById;
	int _initialState = SIT;
	int _direction = 1;
	float _life = 1.0f;
	float _maxLife = 1.0f;
	float _walkSpeed = 2.5f;
	bool _enabled = true;
	bool _inert = false;
	bool _restored = false;
	SerialHitGuard _hitGuard;
};
