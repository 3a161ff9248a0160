#pragma once

#include "bosses/common/BossLifeToken.h"
#include "bosses/common/BossStateMachine.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/OtherBroStateController.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <box2d/b2_math.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

class BaseSound;
class BodyMovementController;
class FootstepSoundHelper;
class ParticlesBody;
class PhysicsParticles;
class SkeletonAnimationBody;
class WorldObject;
class b2Body;
class b2Fixture;

/// The hero's dark double: walks through the chapter 2 and 3 cut-scenes and is fought with sword,
/// dark waves, bombs and teleports in chapter 3. What he does is up to his current state; the
/// level scripts and the battle handler hear from him through the callback slots below.
class OtherBro final : public DefaultWorldObject,
                       public LogicEntity,
                       public DamageEntity,
                       public DamageableEntity,
                       public InteractionInventoryObject,
                       public InteractionActionObject
{
public:
	static constexpr float kHitCooldown = 0.6f;
	static constexpr float kMaximumLife = 15.0f;

	OtherBro();
	~OtherBro() override;

	OtherBro(const OtherBro&) = delete;
	OtherBro& operator=(const OtherBro&) = delete;

	bool init() override;
	/// Images, skeleton, particles, movement, the first state, sounds and mixes. A boss without
	/// its main body, skeleton or bones logs once and stays inert (no state, not stepped).
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }
	/// States and parts go before the nodes and bodies do; the boss stays inert after.
	void removeFromWorld() override;

	// {"Skin", "State", "Life"}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// Sword on the "shovel" bone, the state's step, then the states left since the last step go.
	void fixedUpdate(float step) override;
	void interpolationUpdate(float) override {}
	void postStepUpdate(float) override {}

	DamageInfo* getDamageInfo(DamageItem* item) override;
	void takeDamage(DamageInfo* info) override;

	/// Only the dark core is taken (onDarkCoreUsed fires first).
	bool onItemUse() override;

	/// Ground the boss stands on, for his landing sounds.
	void onGroundContactBegin(b2Fixture* ground);
	void onGroundContactEnd(b2Fixture* ground);

	/// Takes ownership; null leaves the boss without a state. The state left stays alive until
	/// the next fixed step.
	void setState(OtherBroStateController* state);
	/// 1 when there is no state.
	int getStateId() const;
	OtherBroStateController* getState() const { return _states.current(); }
	/// States left since the last fixed step, waiting to be freed.
	size_t getLeftStateCount() const { return _states.retiredCount(); }

	// Event senders.
	void sendEvent(int event, void* argument = nullptr);
	void teleportIn() { sendEvent(OtherBroEvent::TeleportIn); }
	void attack1() { sendEvent(OtherBroEvent::Attack1); }
	void attack2() { sendEvent(OtherBroEvent::Attack1 + 1); }
	void attack3() { sendEvent(OtherBroEvent::Attack1 + 2); }
	void attack4() { sendEvent(OtherBroEvent::Attack4); }
	void rest() { sendEvent(OtherBroEvent::Rest); }
	void darkWave() { sendEvent(OtherBroEvent::DarkWave); }

	// State creators.
	void setMovingState(int direction, int speedMode);
	void setAttackState(int kind);
	void setDarkWaveState();
	void setDashState();
	void setRestState();
	void setSphereState();
	void setTeleportInState();
	void setTeleportOutState();
	void setFinalDeathState();
	void setDeathEmptyState();

	/// 0 "Simple", 1 "Tentacles"; other values are kept but leave the skeleton's skin.
	void setSkin(int skin);
	int getSkin() const { return _skin; }
	/// Registers or unregisters the boss, shows or hides him and wakes or puts to sleep every
	/// body he has (the sword's too).
	void setActive(bool active);
	bool isActive() const { return _active; }

	/// Metres from the bone "root" to the bone "wave": how far the dark wave reaches now.
	float getDarkWaveDistance() const;
	/// Metres from the bone "root" to the body.
	float getRootDistanceTo(b2Body* body) const;
	/// The bone "sphere" in metres (where a conjured bomb is held).
	b2Vec2 getSpherePosition() const;
	void playLandingSound();
	void emitHitBlood();
	/// The surface under the boss ("NONE" without one).
	std::string getGroundSurface() const;

	/// Restarts a particle node; nothing when it is missing.
	static void restartParticles(ParticlesBody* particles);
	static void stopParticles(ParticlesBody* particles);
	static void startSound(BaseSound* sound);
	static void stopSound(BaseSound* sound);

	// Parts the states use.
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	BodyMovementController* getMovementController() const { return _movement; }
	b2Body* getSwordBody() const { return _swordBody; }
	ParticlesBody* getRecoverParticles() const { return _recoverParticles; }
	ParticlesBody* getRecoverExplosionParticles() const { return _recoverExplosionParticles; }
	ParticlesBody* getDeadAura() const { return _deadAura; }
	ParticlesBody* getFinalAura() const { return _finalAura; }
	ParticlesBody* getDarkWaveAura() const { return _darkWaveAura; }
	/// One of the eight sounds by id, or null.
	BaseSound* getBossSound(const std::string& id) const;
	/// Facing of the movement controller: 1 left, 2 right (1 without one).
	int getFacing() const;

	float getLife() const { return _life; }
	void setLife(float life) { _life = life; }
	float getMaximumLife() const { return _maximumLife; }
	float getHitCooldown() const { return _hitCooldown; }
	float getTimeSinceHit() const { return _timeSinceHit; }
	void setTimeSinceHit(float seconds) { _timeSinceHit = seconds; }
	bool isInert() const { return _inert; }
	/// Expires when the boss is freed (for handlers that filled his slots).
	std::weak_ptr<void> watchLife() const { return _lifeToken.watch(); }

	void setBloodParticles(PhysicsParticles* blood) { _blood = blood; }
	void setFinalAuraObject(WorldObject* object) { _finalAuraObject = object; }
	WorldObject* getFinalAuraObject() const { return _finalAuraObject; }

	// The callback slots (an empty one is skipped). The player's Action arrives through the
	// action hook every action object has (`actionHook`).
	std::function<void()> onDarkCoreUsed;
	std::function<void()> onTeleportInFinished;
	std::function<void()> onDarkWaveFinished;
	std::function<void()> onTakeKnifeFinished;
	std::function<void(OtherBroAttackType)> onAttackFinished;
	std::function<void()> onTakeDamageHardFinished;
	std::function<void()> onTransformStarted;
	std::function<void()> onTransformFinished;
	std::function<void()> onCreateBomb;
	std::function<void()> onSphereBirth;
	std::function<void()> onBombStartFly;
	std::function<void()> onJumpPortalFinished;
	std::function<void()> onPortalJump;
	std::function<void()> onDeadEmptyHit;
	std::function<void()> onDeathEmptyFinished;
	std::function<void()> onDeath;
	std::function<void()> onDeadHit;
	std::function<void()> onWeakHit;
	std::function<void()> onStrongHit;

	/// Fires a slot when it is set.
	template <typename Slot, typename... Args>
	static void fire(const Slot& slot, Args&&... args)
	{
		if (slot)
			slot(std::forward<Args>(args)...);
	}

private:
	bool checkParts();
	void dropParts();
	void wire(OtherBroStateController& state);

	int _skin = 0;
	BaseSound* _sounds[8] = {};
	b2Body* _mainBody = nullptr;
	b2Body* _swordBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _recoverParticles = nullptr;
	ParticlesBody* _recoverExplosionParticles = nullptr;
	ParticlesBody* _deadAura = nullptr;
	ParticlesBody* _finalAura = nullptr;
	ParticlesBody* _darkWaveAura = nullptr;
	WorldObject* _finalAuraObject = nullptr;
	BodyMovementController* _movement = nullptr;
	BossStateMachine<OtherBroStateController> _states;
	PhysicsParticles* _blood = nullptr;
	float _hitCooldown = kHitCooldown;
	float _timeSinceHit = 0.0f;
	float _maximumLife = kMaximumLife;
	float _life = kMaximumLife;
	std::set<b2Fixture*> _groundFixtures;
	std::unique_ptr<FootstepSoundHelper> _footsteps;
	bool _inert = false;
	bool _active = false;
	BossLifeToken _lifeToken;
};
