#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class BaseSound;
class ParticlesBody;
class PhysicsParticles;
class SkeletonAnimationBody;

/// A long gas pipe: the player fits its valve wheel, turns the gas off and on, and lights it; lit
/// while the gas flows, it blows up after a short fuse.
class LongGasTube final : public DefaultWorldObject,
                          public InteractionActionObject,
                          public InteractionInventoryObject,
                          public LogicEntity,
                          public DamageEntity
{
public:
	LongGasTube() = default;
	~LongGasTube() override = default;
	LongGasTube(const LongGasTube&) = delete;
	LongGasTube& operator=(const LongGasTube&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void setExplodedEmpty();
	void setExplodingWithWheel();
	void setUsed();
	void setUsingAgain();
	void setVapingEmpty();
	void setVapingWithWheel();

	// InteractionActionObject: turns a fitted valve.
	bool onPlayerAction() override;
	// InteractionInventoryObject: the wheel fits an empty valve; the lighter lights the gas.
	bool onItemUse() override;
	bool onItemTakeBack() override { return false; }
	// LogicEntity: the fuse and the blast while the gas flows and burns.
	void fixedUpdate(float step) override;
	// DamageEntity: a full hit only during the blast.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"State", "Explosion", "Fire"}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }
	bool isOnFire() const { return _fire; }
	bool isExploding() const { return _exploding; }
	b2Body* getBombBody() const { return _bombBody; }
	void setExplosionParticles(PhysicsParticles* particles) { _explosionParticles = particles; }

	std::function<void(LongGasTube*)> onExploded;

	static constexpr float kFuseTime = 0.4f;
	static constexpr float kBlastTime = 0.1f;

private:
	enum class State : int
	{
		ExplodedEmpty = 0,
		ExplodingWithWheel = 1,
		Used = 2,
		Using = 3,
		UsingAgain = 4,
		VapingEmpty = 5,
		VapingWithWheel = 6
	};

	void setState(State state);
	bool gasFlows() const { return _state == State::VapingEmpty || _state == State::VapingWithWheel; }
	void updateSounds();
	void updateFlame();
	void onAnimationComplete();

	b2Body* _gasBody = nullptr;
	b2Body* _bombBody = nullptr;
	State _state = State::VapingEmpty;
	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _flame = nullptr;
	PhysicsParticles* _explosionParticles = nullptr;
	BaseSound* _vapeSound = nullptr;
	BaseSound* _vapeLowSound = nullptr;
	BaseSound* _turnOnSound = nullptr;
	BaseSound* _burningSound = nullptr;
	BaseSound* _usingSound = nullptr;
	BaseSound* _explosionSound = nullptr;
	bool _fire = false;
	bool _exploding = false;
	int _fullFlame = 0;
	float _fuseTimer = 0.0f;
	float _blastTimer = 0.0f;
};
