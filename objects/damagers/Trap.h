#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class PhysicsParticles;
class b2Body;
class b2Fixture;

/// A heavy weight hung over the path: it crushes while it falls fast and throws up dust on each landing.
class Trap final : public DefaultWorldObject, public DamageEntity, public LogicEntity
{
public:
	static constexpr float kHurtingSpeed = 2.0f;

	Trap() = default;
	~Trap() override = default;
	Trap(const Trap&) = delete;
	Trap& operator=(const Trap&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	void setParticles(PhysicsParticles* particles) { _particles = particles; }

	DamageInfo* getDamageInfo(DamageItem* item) override;
	void fixedUpdate(float step) override;
	void interpolationUpdate(float) override {}
	void postStepUpdate(float) override {}

	// {"State": 1 airborne / 0 on the ground}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	bool isOnGround() const { return _state == State::OnGround; }

private:
	enum class State : int
	{
		OnGround = 0,
		Airborne = 1
	};

	b2Body* _mainBody = nullptr;
	b2Fixture* _mainFixture = nullptr;
	State _state = State::Airborne;
	PhysicsParticles* _particles = nullptr;
};
