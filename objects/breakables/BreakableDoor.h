#pragma once

#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <vector>

class BaseSound;
class ControllerVibration;
class PhysicsParticles;
class RenderTextureBody;

/// A wooden door that the player beats down with strong blows, or that a dashing dog smashes.
class BreakableDoor final : public DefaultWorldObject, public LogicEntity, public DamageableEntity
{
public:
	BreakableDoor() = default;
	~BreakableDoor() override = default;
	BreakableDoor(const BreakableDoor&) = delete;
	BreakableDoor& operator=(const BreakableDoor&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	/// The door gives way: its body goes, its picture fades, its pieces fall.
	void breakDoor();

	// LogicEntity: counts the time since the last counted hit.
	void fixedUpdate(float step) override;
	// DamageableEntity: weak blows crack it, strong ones break it, a dog's dash smashes it.
	void takeDamage(DamageInfo* info) override;

	// IStateble: {"Life": life, "State": 0 whole, 1 broken}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	bool isBroken() const { return _state == State::Broken; }
	float getLife() const { return _life; }
	/// The burst of the blows (set by the level; not owned).
	void setExplosionParticles(PhysicsParticles* particles) { _particles = particles; }

	std::function<void()> onBroken;

	static constexpr float kHitInterval = 0.6f;

private:
	enum class State : int
	{
		Whole = 0,
		Broken = 1
	};

	void loosenPieces();
	void emit(float fraction);
	static void start(BaseSound* sound);
	static void start(ControllerVibration* vibration);

	b2Body* _mainBody = nullptr;
	RenderTextureBody* _picture = nullptr;
	std::vector<b2Body*> _pieces;
	State _state = State::Whole;
	BaseSound* _crashSound = nullptr;
	BaseSound* _hitSound = nullptr;
	ControllerVibration* _lightHit = nullptr;
	ControllerVibration* _heavyHit = nullptr;
	ControllerVibration* _breakRumble = nullptr;
	PhysicsParticles* _particles = nullptr;
	float _sinceHit = 0.0f;
	float _life = 2.0f;
};
