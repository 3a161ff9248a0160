#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class BaseSound;
class ParticlesBody;
class SkeletonAnimationBody;

/// A dynamite stick that the player lights with the lighter; its wick burns down and it blows.
class Dynamite2 final : public DefaultWorldObject,
                        public InteractionInventoryObject,
                        public LogicEntity,
                        public DamageEntity
{
public:
	Dynamite2() = default;
	~Dynamite2() override = default;
	Dynamite2(const Dynamite2&) = delete;
	Dynamite2& operator=(const Dynamite2&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// The wick burns; the stick blows when the burning has played.
	void light();
	void explode();

	// InteractionInventoryObject: the lighter lights a waiting stick.
	bool onItemUse() override;
	// LogicEntity: the blast hurts for a short window.
	void fixedUpdate(float step) override;
	// DamageEntity: the blast while its window is open.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"State": state number, "Explosion": blast window open}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }
	bool isDamaging() const { return _damaging; }

	std::function<void()> onExploded;

	static constexpr float kDamageDuration = 0.2f;

private:
	enum class State : int
	{
		Exploded = 0,
		Fire = 1,
		Wait = 2
	};

	void setState(State state, const char* animation, bool loop);
	void onSpineAnimationComplete();

	float _damageTimer = 0.0f;
	bool _damaging = false;
	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Wait;
	BaseSound* _sparklesSound = nullptr;
	BaseSound* _explosionSound = nullptr;
	ParticlesBody* _boomParticles = nullptr;
	b2Body* _mainBody = nullptr;
	b2Body* _explosionBody = nullptr;
};
