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

/// A leaking gas pipe: the player closes its valve (getting the wheel), opens it again with the
/// wheel, or lights the gas, which burns a moment and blows the pipe up.
class GasTube final : public DefaultWorldObject,
                      public InteractionInventoryObject,
                      public InteractionActionObject,
                      public LogicEntity,
                      public DamageEntity
{
public:
	GasTube() = default;
	~GasTube() override = default;
	GasTube(const GasTube&) = delete;
	GasTube& operator=(const GasTube&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void setVaping();
	void use();
	void setUsed();
	void ignite();
	void explode();
	void setExploded();

	// InteractionActionObject: turns the valve of a leaking pipe.
	bool onPlayerAction() override;
	// InteractionInventoryObject: the lighter lights the leak; the wheel opens a closed valve.
	bool onItemUse() override;
	// LogicEntity: the fuse and the blast.
	void fixedUpdate(float step) override;
	// DamageEntity: a full hit only during the blast.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }
	/// The pieces of the blast (set by the level; not owned).
	void setExplosionParticles(PhysicsParticles* particles) { _explosionParticles = particles; }

	std::function<void(GasTube*)> onExploded;

	static constexpr float kBurnTime = 0.4f;
	static constexpr float kBlastTime = 0.1f;

private:
	enum class State : int
	{
		Vaping = 0,
		Using = 1,
		Used = 2,
		Burning = 3,
		Explosion = 4,
		Exploded = 5
	};

	void setAnimation(const char* name, bool loop);
	void onSpineAnimationComplete();
	void giveWheelBack();
	void releaseHeldItems(float x, float y, float angle);
	static void start(BaseSound* sound);
	static void stop(BaseSound* sound);

	b2Body* _mainBody = nullptr;
	b2Body* _spawnBody = nullptr;
	State _state = State::Vaping;
	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _flame = nullptr;
	BaseSound* _vapeSound = nullptr;
	BaseSound* _turnOnSound = nullptr;
	BaseSound* _burningSound = nullptr;
	BaseSound* _usingSound = nullptr;
	BaseSound* _explosionSound = nullptr;
	float _burnTimer = 0.0f;
	float _blastTimer = 0.0f;
	PhysicsParticles* _explosionParticles = nullptr;
};
