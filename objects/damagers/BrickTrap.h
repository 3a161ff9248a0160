#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class PhysicsParticles;

/// A falling brick: it hurts while it moves fast and thuds each time it lands.
class BrickTrap final : public DefaultWorldObject, public DamageEntity, public LogicEntity
{
public:
	BrickTrap() = default;
	~BrickTrap() override = default;
	BrickTrap(const BrickTrap&) = delete;
	BrickTrap& operator=(const BrickTrap&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// DamageEntity: a full hit while the brick moves at 2 m/s or more.
	DamageInfo* getDamageInfo(DamageItem* item) override;
	// LogicEntity: watches the brick land and leave the ground.
	void fixedUpdate(float step) override;

	// IStateble: {"State": 0 lying, 1 falling}; the contacts tell the state again after a load.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }

	bool isFalling() const { return _state == State::Falling; }
	/// The dust of a landing (set by the level; not owned).
	void setLandingParticles(PhysicsParticles* particles) { _landingParticles = particles; }

	static constexpr float kHurtingSpeed = 2.0f;

private:
	enum class State : int
	{
		Lying = 0,
		Falling = 1
	};

	bool touchesGround() const;

	State _state = State::Falling;
	b2Body* _mainBody = nullptr;
	b2Fixture* _mainFixture = nullptr;
	PhysicsParticles* _landingParticles = nullptr;
	BaseSound* _fallSound = nullptr;
};
