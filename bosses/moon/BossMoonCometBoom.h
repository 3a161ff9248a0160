#pragma once

#include "world/damage/DamageEntity.h"
#include "world/objects/DefaultWorldObject.h"

class PhysicsParticles;

/// The invisible blast of a comet's impact: the level script moves it there and arms it for the
/// moment of the explosion.
class BossMoonCometBoom final : public DefaultWorldObject, public DamageEntity
{
public:
	BossMoonCometBoom() = default;
	~BossMoonCometBoom() override = default;
	BossMoonCometBoom(const BossMoonCometBoom&) = delete;
	BossMoonCometBoom& operator=(const BossMoonCometBoom&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }
	DamageInfo* getDamageInfo(DamageItem* item) override;
	bool isStateSaved() override { return false; }

	/// Metres and radians; the blast jumps there without sliding on screen.
	virtual void place(float x, float y, float angle);
	/// Harmful from now on; bursts the emitter there when it has one.
	virtual void explode();
	virtual void disarm();

	bool isHarmless() const { return _harmless; }
	/// Not owned; may stay null.
	void setParticles(PhysicsParticles* particles) { _particles = particles; }

private:
	PhysicsParticles* _particles = nullptr;
	bool _harmless = true;
	b2Body* _mainBody = nullptr;
};
