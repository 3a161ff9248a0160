#pragma once

#include "world/objects/DefaultWorldObject.h"

class ControllerVibration;
class ParticlesBody;
class PhysicsParticles;
class SpriteBodyImage;

/// A place where the level puts a dynamite stick and sets it off.
class DynamitePlace final : public DefaultWorldObject
{
public:
	DynamitePlace() = default;
	~DynamitePlace() override = default;
	DynamitePlace(const DynamitePlace&) = delete;
	DynamitePlace& operator=(const DynamitePlace&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// Shows or hides the placed stick.
	void setHasDynamite(bool hasDynamite);
	bool hasDynamite() const { return _hasDynamite; }
	/// The blast: sound, rumble and the burst of pieces; the stick is the level's to hide.
	void explode();

	/// The burst of the blast (set by the level; not owned).
	void setExplosionParticles(PhysicsParticles* particles) { _explosionParticles = particles; }
	ParticlesBody* getElectricSparks() const { return _electricSparks; }

	// IStateble: {"HasDynamite": flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

private:
	bool _hasDynamite = false;
	b2Body* _mainBody = nullptr;
	b2Body* _explosionBody = nullptr;
	SpriteBodyImage* _dynamite = nullptr;
	SpriteBodyImage* _place = nullptr;
	ParticlesBody* _electricSparks = nullptr;
	PhysicsParticles* _explosionParticles = nullptr;
	ControllerVibration* _vibration = nullptr;
};
