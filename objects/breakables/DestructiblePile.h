#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class ParticlesBody;
class SpriteBodyImage;

/// A heap of rubble that crumbles once the player stands on it and collapses a moment later.
class DestructiblePile final : public DefaultWorldObject, public LogicEntity
{
public:
	DestructiblePile() = default;
	~DestructiblePile() override = default;
	DestructiblePile(const DestructiblePile&) = delete;
	DestructiblePile& operator=(const DestructiblePile&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// Whole again: the body back in the world, the picture shown on it.
	void reset();
	/// Gone: the body leaves the world.
	void setDestroyed();

	// LogicEntity: the player standing on it starts the crumbling; the time brings it down.
	void fixedUpdate(float step) override;

	// IStateble: {"State": 0 whole, 1 crumbling, 2 destroyed}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }
	float getDestructingTime() const { return _destructingTime; }

private:
	enum class State : int
	{
		Whole = 0,
		Crumbling = 1,
		Destroyed = 2
	};

	bool isPlayerStandingOn(b2Fixture* fixture) const;
	void startCrumbling();
	void collapse();
	static void restart(ParticlesBody* particles);
	static void stop(ParticlesBody* particles);

	State _state = State::Whole;
	b2Body* _mainBody = nullptr;
	SpriteBodyImage* _sprite = nullptr;
	ParticlesBody* _dust = nullptr;
	ParticlesBody* _destroyDust = nullptr;
	ParticlesBody* _landingDust = nullptr;
	float _destructingTime = 2.0f;
	float _elapsed = 0.0f;
	BaseSound* _landingSound = nullptr;
	BaseSound* _destroySound = nullptr;
	BaseSound* _loopSound = nullptr;
};
