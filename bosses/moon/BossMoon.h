#pragma once

#include "bosses/common/BossStateMachine.h"
#include "bosses/moon/BossMoonPlayerCaptor.h"
#include "bosses/moon/BossMoonStateController.h"
#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <vector>

class BaseSound;
class Player;
class SkeletonAnimationBody;
class b2RevoluteJoint;

namespace skeleton
{
class Bone;
}

/// The moon boss of the first chapter's last level: a giant moon with two arms that circles the
/// planet on a motor, sleeps until a catcher grabs it, then fights; its states decide everything.
class BossMoon final : public DefaultWorldObject, public LogicEntity, public DamageEntity, public BossMoonPlayerCaptor
{
public:
	BossMoon();
	~BossMoon() override;
	BossMoon(const BossMoon&) = delete;
	BossMoon& operator=(const BossMoon&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	// IStateble: {"State": state id, "Life": life}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void fixedUpdate(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

	/// The player's moon-eat death has begun: the moon holds that player.
	void playerEaten(Player* player) override;

	/// Takes the state (null leaves the moon without one). The replaced state lives until the
	/// next fixed update, since the switch usually comes from inside its own listener.
	void setState(BossMoonStateController* next);
	void setSleepState();
	void setGrowlState();
	void setFlyState();
	void setCaughtState();
	void setAttackSimpleState();
	void setFinalGrabState();
	/// Event Attack to the current state.
	void requestSimpleAttack();
	/// Sends an event to the current state; false when there is none or it ignored it.
	bool sendEvent(int event);

	void startFlying();
	void stopFlying();
	void playLeftArmHitGround();
	void playRightArmHitGround();
	/// Destroys the orbit joint; the moon then falls under the planet's gravity.
	void releaseOrbit();

	BossMoonStateController* getCurrentState() const { return _states.current(); }
	/// 0 without a state.
	int getStateId() const;
	/// False when a part the moon needs is missing from its scene: it then does nothing.
	bool isInert() const { return _inert; }

	/// 1 left, 2 right.
	int getDirection() const { return _direction; }
	void setDirection(int direction) { _direction = direction; }
	int getLife() const { return _life; }
	void setLife(int life) { _life = life; }
	float getCaughtDuration() const { return _caughtDuration; }
	void setCaughtDuration(float seconds) { _caughtDuration = seconds; }
	float getFlySpeed() const { return _flySpeed; }
	Player* getGrabbedPlayer() const { return _grabbedPlayer; }
	void setGrabbedPlayer(Player* player) { _grabbedPlayer = player; }
	b2RevoluteJoint* getOrbitJoint() const { return _orbitJoint; }
	b2Body* getArmLeftBody() const { return _armLeftBody; }
	b2Body* getArmRightBody() const { return _armRightBody; }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

	BaseSound* getHitSound() const { return _hitSound; }
	BaseSound* getShotSound() const { return _shotSound; }
	BaseSound* getEatPlayerSound() const { return _eatPlayerSound; }
	BaseSound* getGrowlSound() const { return _growlSound; }
	BaseSound* getGrowlLoopSound() const { return _growlLoopSound; }
	BaseSound* getValarSound() const { return _valarSound; }
	BaseSound* getDeathSound() const { return _deathSound; }

	std::function<void()> onAwakened;
	std::function<void()> onGrowl;
	std::function<void()> onFallRelease;
	std::function<void()> onGrowlFinished;
	std::function<void()> onCatcherHit;
	std::function<void()> onGroundHit;
	std::function<void()> onEatGrab;
	std::function<void()> onFinalGrab;
	std::function<void()> onFinalGrabFinished;
	std::function<void()> onLastAttackFinished;
	std::function<void()> onEatFinished;
	std::function<void()> onCatcherAttackFinished;
	std::function<void()> onSimpleAttackFinished;
	std::function<void()> onShot;
	std::function<void()> onShotFinished;
	std::function<void()> onFallFinished;
	std::function<void()> onFallLanded;
	std::function<void(Player*)> onPlayerEaten;
	std::function<void()> onEat;
	std::function<void()> onLastAttackHit;
	std::function<void()> onTakeDamageFinished;

private:
	void setupMixes();
	void followArms();
	/// Logs the first missing part; true when all are there.
	bool checkParts();

	Player* _grabbedPlayer = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	skeleton::Bone* _fingerTop5Bone = nullptr;
	skeleton::Bone* _fingerTop2Bone = nullptr;
	b2Body* _armLeftBody = nullptr;
	b2Body* _armRightBody = nullptr;
	b2Body* _mainBody = nullptr;
	b2RevoluteJoint* _orbitJoint = nullptr;
	int _direction = 1;
	BossStateMachine<BossMoonStateController> _states;
	BaseSound* _hitSound = nullptr;
	BaseSound* _shotSound = nullptr;
	BaseSound* _eatPlayerSound = nullptr;
	BaseSound* _growlSound = nullptr;
	BaseSound* _growlLoopSound = nullptr;
	BaseSound* _valarSound = nullptr;
	BaseSound* _deathSound = nullptr;
	int _life = 4;
	float _caughtDuration = 5.0f;
	float _flySpeed = 0.0f;
	bool _inert = true;
};
