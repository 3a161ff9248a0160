#pragma once

#include "view/particles/ParticleSplashEmitter.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_math.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class PhysicsParticle;
class WorldContent;
struct b2Filter;

namespace engine
{
class Sprite;
}

/// A level object that throws a burst of pooled physical pieces (blood drops, splinters,
/// stones, sparks) that fly, bounce, take hits and fade back into the pool.
class PhysicsParticles final : public DefaultWorldObject, public LogicEntity, public ParticleSplashEmitter
{
public:
	enum class Positioning
	{
		Radial = 0,
		Rect = 1,
	};

	/// The level's particle set of that name; a missing one, or an object of another class,
	/// reports a particles miss in the owner's name (also for an emitter the asker can do without).
	static PhysicsParticles* findNamed(const WorldContent* content, const std::string& name, const std::string& owner);

	PhysicsParticles();
	/// Leaves the entity manager, so a level that goes on stepping never reaches it.
	~PhysicsParticles() override;

	PhysicsParticles(const PhysicsParticles&) = delete;
	PhysicsParticles& operator=(const PhysicsParticles&) = delete;

	/// Reads the throw settings and finds the emitter and its pieces.
	bool init() override;
	/// Pieces hidden, out of the world and pooled; the emitter takes fixed steps from now on.
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _emitterBody; }

	/// Moves the emitter (metres, radians) without a blended slide.
	void setPosition(const b2Vec2& position, float angle);
	/// Throws that fraction of the free pieces (cut to whole pieces), and plays the emitter's splash.
	void emit(float fraction) override;
	/// Every piece collides by this filter from now on.
	void setParticlesFilter(const b2Filter& filter);
	/// One of the splash pictures, or null without any.
	engine::Sprite* getRandomSplashTexture();

	// QueueEntity: a piece was hit.
	void handleQueueMessage(EntityQueueMessage* message) override;
	// LogicEntity: pieces age, recover and go back to the pool.
	void fixedUpdate(float step) override;
	void interpolationUpdate(float) override {}
	void postStepUpdate(float) override {}

	/// Called once for every piece thrown.
	std::function<void()> emitCallback;

	const std::vector<std::unique_ptr<PhysicsParticle>>& getPool() const { return _pool; }
	const std::set<PhysicsParticle*>& getActiveParticles() const { return _activeParticles; }
	PhysicsParticle* particleOfBody(b2Body* body) const;
	Positioning getPositioning() const { return _positioning; }
	const std::string& getSplashSound() const { return _splashSound; }

private:
	void readSettings();
	void launchParticle(PhysicsParticle* particle);
	void onParticleHit(PhysicsParticle* particle);

	Positioning _positioning = Positioning::Radial;
	float _positionMaxDistance = 1.5f;
	b2Vec2 _rectLeftBottom{0.0f, 0.0f};
	b2Vec2 _rectRightTop{0.0f, 0.0f};
	float _velocityMinAngle = 0.0f;
	float _velocityMaxAngle = 6.2831853f;
	float _velocityMinValue = 0.0f;
	float _velocityMaxValue = 10.0f;
	float _minAngle = 0.0f;
	float _maxAngle = 0.0f;
	bool _recoverStart = false;
	float _minLifeTime = 0.0f;
	float _maxLifeTime = 0.0f;
	int _minLifeValue = 1;
	int _maxLifeValue = 1;
	float _minAngularVelocity = 0.0f;
	float _maxAngularVelocity = 0.0f;
	float _minRecoverTime = 0.0f;
	float _maxRecoverTime = 0.0f;
	std::string _splashSound;
	std::vector<std::string> _splashTextures;

	b2Body* _emitterBody = nullptr;
	std::vector<BodyInfo> _particleBodies;
	std::vector<std::unique_ptr<PhysicsParticle>> _pool;
	std::set<PhysicsParticle*> _activeParticles;
	std::map<b2Body*, PhysicsParticle*> _particleByBody;
	std::vector<engine::Sprite*> _splashSprites;
	std::vector<ParticlesBody*> _emitterParticleSystems;
	std::vector<SkeletonAnimationBody*> _emitterAnimations;
	bool _registered = false;
};
