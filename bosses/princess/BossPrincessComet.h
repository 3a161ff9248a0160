#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/queries/RaycastResult.h"

#include <functional>
#include <memory>
#include <set>

class BaseSound;
class ParticlesBody;
class PhysicsParticles;
class Raycast2D;
class SpriteBodyImage;

/// A comet of the princess's pool: launched by the level, it falls on the planet, marks where it
/// will land, bursts on the ground and goes back to the pool.
class BossPrincessComet final : public DefaultWorldObject, public LogicEntity, public DamageEntity
{
public:
	enum class State : int
	{
		Idle = 0,
		Falling = 1,
		Exploding = 2,
	};

	BossPrincessComet();
	~BossPrincessComet() override;
	BossPrincessComet(const BossPrincessComet&) = delete;
	BossPrincessComet& operator=(const BossPrincessComet&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	/// Nothing is saved; a load sends the comet back to the pool.
	bool load(ObjectState* state) override;

	void fixedUpdate(float dt) override;
	void interpolationUpdate(float) override {}
	void postStepUpdate(float) override {}
	DamageInfo* getDamageInfo(DamageItem* item) override;

	/// Moves the comet there at once, without an interpolated jump.
	void setTransform(float x, float y, float angle);
	/// The level's launch: shown, trail on, body on, falling.
	void launch();
	void explode();
	void stopTarget();
	/// Back to the pool: hidden, body off.
	void reset();

	State getState() const { return _state; }
	bool isTargetShown() const { return _targetShown; }

	std::function<void()> onGroundHit;
	PhysicsParticles* boomParticles = nullptr;
	PhysicsParticles* targetParticles = nullptr;
	/// The ground the landing marker is looked for on; filled by the level.
	std::set<b2Fixture*> targetFixtures;

private:
	void probeLanding();
	bool touchesGround() const;

	b2Fixture* _damageFixture = nullptr;
	b2Fixture* _boomFixture = nullptr;
	b2Fixture* _mainFixture = nullptr;
	b2Body* _mainBody = nullptr;
	ParticlesBody* _particles = nullptr;
	SpriteBodyImage* _image = nullptr;
	BaseSound* _fallSound = nullptr;
	State _state = State::Idle;
	std::unique_ptr<Raycast2D> _raycast;
	RaycastResult _rayResult;
	bool _targetShown = false;
};
