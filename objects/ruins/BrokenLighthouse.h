#pragma once

#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class ParticlesBody;
class PhysicsParticles;

/// The lighthouse whose lamp the level bursts.
class BrokenLighthouse final : public DefaultWorldObject
{
public:
	BrokenLighthouse() = default;
	~BrokenLighthouse() override = default;
	BrokenLighthouse(const BrokenLighthouse&) = delete;
	BrokenLighthouse& operator=(const BrokenLighthouse&) = delete;

	bool createView() override;
	int getType() override;

	/// The lamp swells and goes out with a crash and a burst of glass.
	void breakLight();
	/// The lamp and its aura shine again.
	void light();

	// IStateble: only the bodies are saved.
	bool isStateSaved() override { return true; }

	/// The glass burst (set by the level before the break; not owned).
	PhysicsParticles* emitter = nullptr;

private:
	ParticlesBody* _aura = nullptr;
	ParticlesBody* _light = nullptr;
	BaseSound* _breakSound = nullptr;
};
