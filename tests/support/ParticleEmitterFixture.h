#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world.h>

#include <string>

class PhysicsParticles;

/// A physics-particles emitter with the given number of small round pieces, in a world without
/// gravity, initialised and with its view made; the fixture owns the emitter.
struct ParticleEmitterFixture
{
	explicit ParticleEmitterFixture(int pieces, const std::string& settings = "", b2Vec2 at = b2Vec2(0.0f, 0.0f),
	                                float angle = 0.0f);
	~ParticleEmitterFixture();
	ParticleEmitterFixture(const ParticleEmitterFixture&) = delete;
	ParticleEmitterFixture& operator=(const ParticleEmitterFixture&) = delete;

	/// Pieces flying now.
	int active() const;

	b2World world{b2Vec2(0.0f, 0.0f)};
	PhysicsParticles* particles = nullptr;
};
