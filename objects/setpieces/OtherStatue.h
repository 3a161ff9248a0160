#pragma once

#include "world/damage/DamageableEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_fixture.h>

#include <functional>

class BaseSound;
class PhysicsParticles;
class b2Body;

/// A statue on a holder that a runaway cart smashes, knocking the holder away.
class OtherStatue final : public DefaultWorldObject, public DamageableEntity
{
public:
	OtherStatue() = default;
	~OtherStatue() override = default;
	OtherStatue(const OtherStatue&) = delete;
	OtherStatue& operator=(const OtherStatue&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// IStateble: {"State": 0 intact, 1 crashed}; the bodies come back with the physics state.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }

	/// Only a fast cart's hit breaks it, once.
	void takeDamage(DamageInfo* info) override;
	/// Breaks the statue: sound, particles, every body loose; the holder drops out a second later.
	void crash();
	/// The pieces the statue bursts into, given by the level script.
	void setCrashParticles(PhysicsParticles* particles) { _crashParticles = particles; }

	bool isCrashed() const { return _state == StatueState::Crashed; }
	b2Body* getHolderBody() const { return _holderBody; }
	b2Fixture* getHolderFixture() const { return _holderFixture; }

	std::function<void()> onCrash;

private:
	enum class StatueState : int
	{
		Intact = 0,
		Crashed = 1,
	};

	void detachHolder();

	StatueState _state = StatueState::Intact;
	BaseSound* _crashSound = nullptr;
	b2Body* _holderBody = nullptr;
	b2Fixture* _holderFixture = nullptr;
	b2Filter _holderFilter;
	PhysicsParticles* _crashParticles = nullptr;
};
