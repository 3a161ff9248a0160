#pragma once

#include <box2d/b2_math.h>

#include <vector>

class ParticlesBody;
class SkeletonAnimationBody;
class SpriteBodyImage;
class b2Body;

/// One pooled piece of a particle emitter: a real body of the scene with its pictures, thrown
/// when launched and returned to the pool when it dies.
class PhysicsParticle final
{
public:
	enum class State
	{
		Free = 0,
		Flying = 1,
		Recovering = 2,
		Dying = 3,
	};

	PhysicsParticle(b2Body* body, std::vector<SpriteBodyImage*> sprites, std::vector<ParticlesBody*> particleSystems,
	                std::vector<SkeletonAnimationBody*> animations, ParticlesBody* hitParticles,
	                SkeletonAnimationBody* hitAnimation);
	/// Stops the fades and deaths that would still call back into it.
	~PhysicsParticle();
	PhysicsParticle(const PhysicsParticle&) = delete;
	PhysicsParticle& operator=(const PhysicsParticle&) = delete;

	/// Shows the piece and throws it; a recovering start ignores hits until it recovers.
	void launch(int lifeValue, float recoverTime, bool recoverStart, const b2Vec2& position, const b2Vec2& velocity,
	            float angle, float angularVelocity, float lifeTime);
	void show();
	/// The hit display where the piece is.
	void hit();
	/// Fades out; the first fade or death animation that completes frees the piece.
	void die();
	/// Back in the pool: body off, until launched again.
	void free();
	/// Waiting in the pool before its first throw: out of the world and drawn nowhere.
	void stow();

	b2Body* getBody() const { return _body; }
	State getState() const { return _state; }
	void setState(State state) { _state = state; }
	bool hasSprites() const { return !_sprites.empty(); }

	float lifeTime = 0.0f;
	float lifeElapsed = 0.0f;
	int lifeValue = 0;
	int hitsLeft = 0;
	float recoverTime = 0.0f;
	float recoverElapsed = 0.0f;

private:
	/// Frees the piece unless it was launched again since the death that asks.
	void freeIfStill(unsigned int generation);

	b2Body* _body;
	std::vector<SpriteBodyImage*> _sprites;
	std::vector<ParticlesBody*> _particleSystems;
	std::vector<SkeletonAnimationBody*> _animations;
	ParticlesBody* _hitParticles;
	SkeletonAnimationBody* _hitAnimation;
	State _state = State::Free;
	/// Counts launches, so a late completion of an earlier death finds a newer life and leaves it be.
	unsigned int _generation = 0;
};
