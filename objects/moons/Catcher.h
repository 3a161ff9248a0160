#pragma once

#include "world/damage/DamageEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>
#include <string>

class BaseSound;
class PhysicsParticles;

/// The moon catcher: switched on with an item, it holds a moon or the moon boss; overloaded, it
/// explodes and is dead.
class Catcher final : public DefaultWorldObject, public InteractionInventoryObject, public DamageEntity
{
public:
	Catcher() = default;
	~Catcher() override = default;
	Catcher(const Catcher&) = delete;
	Catcher& operator=(const Catcher&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void start();
	void setWait();
	void switchOff();
	void overload();
	void overloadLite();
	void explode();
	void setDead();
	void hold();

	// InteractionInventoryObject: the item switches it on when off; taking it back switches it off.
	bool onItemTakeBack() override;
	bool onItemUse() override;

	// DamageEntity: the blast, only inside the explosion's damage window.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void onSpineAnimationComplete();
	void onSpineEvent(const std::string& name);

	/// 0 Start, 1 Wait, 2 Off, 3 Overload, 4 OverloadLite, 5 Explosion, 6 Dead, 7 Hold.
	int getState() const { return _state; }
	bool isDamageWindowOpen() const { return _damageWindow; }
	bool isInert() const { return _inert; }
	void setExplosionParticles(PhysicsParticles* particles) { _particles = particles; }

	std::function<void()> onExplosionFinished;
	std::function<void()> onSwitchedOff;
	std::function<void()> onWait;
	std::function<void()> onExplosionStarted;
	std::function<void()> onOverload;

private:
	enum State : int
	{
		Start = 0,
		Wait = 1,
		Off = 2,
		Overload = 3,
		OverloadLite = 4,
		Explosion = 5,
		Dead = 6,
		Hold = 7
	};

	void show(int state, bool loop);

	SkeletonAnimationBody* _skeleton = nullptr;
	bool _explosionFinished = false;
	int _state = Off;
	b2Body* _mainBody = nullptr;
	BaseSound* _loopSound = nullptr;
	BaseSound* _boomSound = nullptr;
	bool _damageWindow = false;
	PhysicsParticles* _particles = nullptr;
	/// Without its body or skeleton the catcher stays off and catches nothing.
	bool _inert = false;
};
