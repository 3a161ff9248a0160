#pragma once

#include "bosses/bombs/BossOtherBombStateController.h"
#include "bosses/common/BossLifeToken.h"
#include "bosses/common/BossStateMachine.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <memory>

class BaseSound;
class ParticlesBody;
class SkeletonAnimationBody;
class b2Body;

/// A dark bomb the other brother conjures: hidden until he makes it be born, held in his hand,
/// thrown, steered by its handler, and exploding on the ground or near the player. The player's
/// light aura kills it without a blast.
class BossOtherBomb final : public DefaultWorldObject,
                            public LogicEntity,
                            public DamageEntity,
                            public DamageableEntity
{
public:
	BossOtherBomb() = default;
	~BossOtherBomb() override;

	BossOtherBomb(const BossOtherBomb&) = delete;
	BossOtherBomb& operator=(const BossOtherBomb&) = delete;

	bool init() override;
	/// Images, skeleton, sparks, sounds and mixes, then hidden (None). Without its main body or
	/// skeleton the bomb logs once and stays without a state.
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	// {"State": the state id, 5 without one}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void fixedUpdate(float step) override;
	void interpolationUpdate(float) override {}
	void postStepUpdate(float) override {}

	DamageInfo* getDamageInfo(DamageItem* item) override;
	void takeDamage(DamageInfo* info) override;

	void sendEvent(int event, void* argument = nullptr);
	void explode();
	void switchToBirth();
	void switchToStand();
	void switchToFly();
	void switchToExplode();
	void switchToDeath();
	void switchToNone();
	/// 5 (None) without a state.
	int getStateId() const;
	BossOtherBombStateController* getState() const { return _states.current(); }

	/// Puts the bomb there at once, with no blend from where it was.
	void placeAt(float x, float y, float angle);
	/// Metres between the bones "wave" and "root": how far the blast reaches now.
	float getExplosionRadius() const;
	/// Metres from the bone "root" to the body.
	float getDistanceFromRoot(b2Body* body) const;

	/// Shows or hides the bomb, wakes or puts its body to sleep and (un)registers it.
	void setAlive(bool alive);

	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	ParticlesBody* getSparks() const { return _sparks; }
	BaseSound* getBirthSound() const { return _birthSound; }
	BaseSound* getDeathSound() const { return _deathSound; }
	BaseSound* getExplosionSound() const { return _explosionSound; }
	std::weak_ptr<void> watchLife() const { return _lifeToken.watch(); }

	std::function<void()> onLaunch;
	std::function<void()> onFinished;
	std::function<void()> onArrived;
	/// Metres per second of the flight and the drop; the handler drives it.
	float flySpeed = 3.0f;

private:
	void switchTo(BossOtherBombStateController* state);

	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _sparks = nullptr;
	b2Body* _mainBody = nullptr;
	BaseSound* _birthSound = nullptr;
	BaseSound* _deathSound = nullptr;
	BaseSound* _explosionSound = nullptr;
	BaseSound* _sparkSound = nullptr;
	BossStateMachine<BossOtherBombStateController> _states;
	BossLifeToken _lifeToken;
};
