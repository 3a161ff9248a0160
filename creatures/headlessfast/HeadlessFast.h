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
namespace engine
{
class ParticleSystem;
}
class BodyMovementController;
class HeadlessFastStateController;
class PhysicsParticles;

/// The quick walking dead of chapter 3: dashes at the player from a distance and swings with one
/// hand; no ritual raises it, but an electric shocker kills it at once.
class HeadlessFast final : public DefaultWorldObject, public LogicEntity, public DamageEntity, public DamageableEntity
{
public:
	/// "InitialState": how the handler's start puts it into play.
	enum InitialState
	{
		SIT = 0,
		STAND = 1,
		NONE = 2
	};

	HeadlessFast();
	~HeadlessFast() override;
	HeadlessFast(const HeadlessFast&) = delete;
	HeadlessFast& operator=(const HeadlessFast&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void fixedUpdate(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	/// The damage event to the current state.
	void takeDamage(DamageInfo* info) override;

	// IStateble: "Enabled", "Life", "State", "Direction", "Opacity".
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return stateSaved; }
	void loadPhysicsState(Json::Value state) override;

	/// The switch: the old state's exit, then next (owned, may be null) wired and entered.
	void setState(HeadlessFastStateController* next);
	void setNoneState();
	void setStandingState();
	void setMovingState(int direction);
	void setSitState();
	void setSimpleDeathState();
	void setAttackState();
	void setTakeDamageState();
	void setDashState();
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
	/// A wall on that side (1 left, 2 right): a side contact, or a side probe hit on anything but
	/// a one-sided platform.
	bool isSideBlocked(int side) const;

	void emitBloodHit(const b2Filter& filter, const b2Vec2& position, float angle);
	void emitBloodDead(const b2Filter& filter, const b2Vec2& position, float angle, float fraction);
	/// The blood bursts at the main body (its place, angle and first fixture's filter).
	void emitBloodHitAtBody();
	void emitBloodDeadAtBody(float fraction);
	void emitPartsAtBody();
	/// The dust of a dash, restarted or stopped (nothing without it).
	void startDashDust();
	void stopDashDust();
	/// Starts one of its own sounds (silent when the id is not its own).
	void startSound(const std::string& id);
	BaseSound* getSound(const std::string& id) const;

	/// Whether it lacks a part it cannot live without (it then stays out of play).
	bool isInert() const { return _inert; }
	int getStateId() const;
	HeadlessFastStateController* getCurrentState() const { return _states.current(); }
	const CreatureStateMachine<HeadlessFastStateController, HeadlessFast>& getStates() const { return _states; }
	BodyMovementController* getMovement() const { return _movement.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	b2Body* getDamageBody() const { return _damageBody; }
	int getInitialState() const { return _initialState; }
	int getDirection() const { return _direction; }
	float getLife() const { return _life; }
	void setLife(float life) { _life = life; }
	float getMaxLife() const { return _maxLife; }
	float getWalkSpeed() const { return _walkSpeed; }
	float getDashSpeed() const { return _dashSpeed; }
	bool isEnabled() const { return _enabled; }
	/// Whether a saved record has put it where it is (a continue or a restart).
	bool wasRestored() const { return _restored; }
	SerialHitGuard& hitGuard() { return _hitGuard; }

	/// Run when a player blow kills it, before the death state; empty by default.
	std::function<void()> onDeath;
	/// Run when a dash ends, and when a flinch ends; empty by default.
	std::function<void()> onDashFinished;
	std::function<void()> onTakeDamageFinished;
	bool stateSaved = true;
	/// Cleared: loads leave it as the level made it.
	bool loadApplied = true;
	float minDistanceToStand = 1.0f;
	float minDistanceToFollowPlayer = 1.0f;
	float minDistanceToAttack = 1.0f;
	float minDistanceToDash = 7.0f;
	PhysicsParticles* bloodHitParticles = nullptr;
	PhysicsParticles* bloodDeadParticles = nullptr;
	PhysicsParticles* partsParticles = nullptr;

private:
	CreatureParts<HeadlessFast> parts();
	void placeDamageBody();
	void setBodiesActive(bool active);

	b2Body* _mainBody = nullptr;
	b2Body* _damageBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	std::unique_ptr<BodyMovementController> _movement;
	CreatureStateMachine<HeadlessFastStateController, HeadlessFast> _states;
	std::map<std::string, BaseSound*> _soundsById;
	int _initialState = SIT;
	int _direction = 1;
	float _life = 1.0f;
	float _maxLife = 1.0f;
	float _walkSpeed = 5.5f;
	float _dashSpeed = 9.5f;
	engine::ParticleSystem* _dashDust = nullptr;
	bool _enabled = true;
	bool _inert = false;
	bool _restored = false;
	SerialHitGuard _hitGuard;
};
