/*
 * Throws pooled pieces, each with its own physics body, and follows them until they can be thrown
 * again. init reads the settings and gathers the bodies, and createView turns those bodies into
 * the pool, so it must come second. emit picks free pieces from the pool and launchParticle draws
 * their random values and enters them in _activeParticles. Hits arrive as queue messages matched
 * by body, while fixedUpdate handles ageing, recovery and the removal of freed pieces. The pool
 * owns the pieces; the active set and the body map only point into it.
 */
#include "view/particles/PhysicsParticles.h"

#include "world/display/BodyNodePlacement.h"
#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "content/WorldContent.h"
#include "app/helpers/GeometryHelpers.h"
#include "engine/base/RandomHelper.h"
#include "engine/nodes/Sprite.h"
#include "view/particles/PhysicsParticle.h"
#include "world/contacts/HitPhysicsParticleMessage.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMessageKind.h"
#include "world/objects/ObjectType.h"
#include "world/properties/AnimationParams.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <json/value.h>

#include <cmath>

namespace
{
constexpr float kDegreesToRadiansExact = 0.017453292f;
constexpr float kPi = 3.14159265f;

// Pieces fly as effects: they draw from the effects engine, in [0, 1).
float engineDraw()
{
	return engine::RandomHelper::effects_0_1();
}

// The isObject test comes first because a string key may only be looked up on an object or null
// value; a missing key then reads as null, which is not numeric, and gives the fallback.
float floatOr(const Json::Value& object, const char* key, float fallback)
{
	return object.isObject() && object[key].isNumeric() ? object[key].asFloat() : fallback;
}

// Both numbers must be good or the whole fallback is used: [2, "x"] does not give a half-read
// pair. Elements after the second are ignored.
b2Vec2 pairOr(const Json::Value& value, const b2Vec2& fallback)
{
	if (!value.isArray() || value.size() < 2 || !value[0].isNumeric() || !value[1].isNumeric())
		return fallback;
	return b2Vec2(value[0].asFloat(), value[1].asFloat());
}
} // namespace

// The cast gives null both for an unknown name and for an object of another class, so both are
// reported alike. Without content the result is null and nothing is reported.
PhysicsParticles* PhysicsParticles::findNamed(const WorldContent* content, const std::string& name,
                                              const std::string& owner)
{
	PhysicsParticles* particles =
		content ? dynamic_cast<PhysicsParticles*>(content->findObjectByName(name)) : nullptr;
	if (!particles && content)
		ContentMiss::report(owner, ContentMiss::kParticles, name);
	return particles;
}

PhysicsParticles::PhysicsParticles() = default;

PhysicsParticles::~PhysicsParticles()
{
	// Peeking avoids creating a new manager during teardown just to leave it.
	if (_registered)
		if (EntityManager* manager = EntityManager::peekInstance())
			manager->remove(this);
	for (engine::Sprite* sprite : _splashSprites)
		sprite->release();
	_splashSprites.clear();
	// The active set and the body map hold raw pointers into the pool, so they are emptied before
	// the pool destroys the pieces.
	_activeParticles.clear();
	_particleByBody.clear();
	_pool.clear();
}

int PhysicsParticles::getType()
{
	return ObjectType::PhysicsParticles;
}

bool PhysicsParticles::init()
{
	const bool ok = DefaultWorldObject::init();
	_particleBodies = getBodyInfos("PhysicsParticle");
	// Asks the base class by name, since this class's own getMainBody returns _emitterBody, which
	// is still unset here.
	_emitterBody = DefaultWorldObject::getMainBody();
	if (!_emitterBody)
		Logger::getInstance()->log("PhysicsParticles - " + getName() + " has no MainBody: it throws from the origin");
	readSettings();
	return ok;
}

// Settings that are not an object leave the header's defaults in place. Angles are given in
// degrees and kept in radians, angular velocities likewise per second.
void PhysicsParticles::readSettings()
{
	const Json::Value& p = getCustomProperties();
	if (!p.isObject())
		return;
	if (p.isMember("Positioning") && p["Positioning"].isObject())
	{
		const Json::Value& positioning = p["Positioning"];
		const std::string type = positioning["Type"].isString() ? positioning["Type"].asString() : "RADIAL";
		if (type == "RECT")
		{
			_positioning = Positioning::Rect;
			// A malformed corner keeps the value it had, (0, 0) at first.
			_rectLeftBottom = pairOr(positioning["LeftBottom"], _rectLeftBottom);
			_rectRightTop = pairOr(positioning["RightTop"], _rectRightTop);
		}
		else
		{
			// An unknown kind throws like a radial emitter rather than from nowhere.
			_positioning = Positioning::Radial;
			_positionMaxDistance = floatOr(positioning, "PositionMaxDistance", 1.5f);
		}
	}
	else
	{
		_positioning = Positioning::Radial;
		// With no "Positioning" object the distance is read from the top level of the properties.
		_positionMaxDistance = floatOr(p, "PositionMaxDistance", 1.5f);
	}
	_velocityMinAngle = floatOr(p, "VelocityMinAngle", 0.0f) * kDegreesToRadiansExact;
	_velocityMaxAngle = floatOr(p, "VelocityMaxAngle", 360.0f) * kDegreesToRadiansExact;
	_velocityMinValue = floatOr(p, "VelocityMinValue", 0.0f);
	_velocityMaxValue = floatOr(p, "VelocityMaxValue", 10.0f);
	_minAngle = floatOr(p, "MinAngle", 0.0f) * kDegreesToRadiansExact;
	_maxAngle = floatOr(p, "MaxAngle", 0.0f) * kDegreesToRadiansExact;
	_recoverStart = p["RecoverStart"].isBool() ? p["RecoverStart"].asBool() : false;
	_minLifeTime = floatOr(p, "MinLifeTime", 0.0f);
	_maxLifeTime = floatOr(p, "MaxLifeTime", 0.0f);
	_minLifeValue = p["MinLifeValue"].isNumeric() ? p["MinLifeValue"].asInt() : 1;
	_maxLifeValue = p["MaxLifeValue"].isNumeric() ? p["MaxLifeValue"].asInt() : 1;
	_minAngularVelocity = floatOr(p, "MinAngularVelocity", 0.0f) * kDegreesToRadiansExact;
	_maxAngularVelocity = floatOr(p, "MaxAngularVelocity", 0.0f) * kDegreesToRadiansExact;
	_minRecoverTime = floatOr(p, "MinRecoverTime", 0.0f);
	_maxRecoverTime = floatOr(p, "MaxRecoverTime", 0.0f);
	_splashSound = p["SplashSound"].isString() ? p["SplashSound"].asString() : std::string();
	if (p["SplashTextures"].isArray())
		for (const Json::Value& name : p["SplashTextures"])
			_splashTextures.push_back(name.isString() ? name.asString() : std::string());
}

bool PhysicsParticles::createView()
{
	DefaultWorldObject::createView();
	// The flag keeps the registration to one, and tells the destructor that there is one to undo.
	if (!_registered)
	{
		EntityManager::getInstance()->add(this);
		_registered = true;
	}
	for (const std::string& name : _splashTextures)
		if (engine::Sprite* sprite = engine::Sprite::create("textures/particle/splashes/" + name))
		{
			// The vector holds plain pointers, so each sprite is retained here and released in the
			// destructor.
			sprite->retain();
			_splashSprites.push_back(sprite);
		}
	if (_emitterBody)
	{
		_emitterParticleSystems = getParticlesOfBody(_emitterBody);
		_emitterAnimations = getSkeletonAnimationsOfBody(_emitterBody);
	}
	for (const BodyInfo& info : _particleBodies)
	{
		b2Body* body = info.first;
		auto particle = std::make_unique<PhysicsParticle>(
			body, getSpritesOfBody(body), getParticlesOfBodyAndType(body, "Particles"),
			getSkeletonAnimationsOfBodyAndType(body, "Animation"), findParticlesByBodyAndType(body, "HitParticles"),
			findSkeletonAnimationByBodyAndType(body, "HitAnimation"));
		// A piece the scene left in the world would touch, and be touched by, whatever passes
		// before its first throw.
		particle->stow();
		// The raw pointer is taken before the move; moving the unique_ptr leaves the piece at the
		// same address, so the map entry stays valid.
		_particleByBody[body] = particle.get();
		_pool.push_back(std::move(particle));
	}
	return true;
}

// Box2D forbids SetTransform while the world is stepping, so this must not be called from a
// contact callback. The nodes are placed at once, so the emitter's effects show at the new spot.
void PhysicsParticles::setPosition(const b2Vec2& position, float angle)
{
	if (!_emitterBody)
		return;
	_emitterBody->SetTransform(position, angle);
	if (BodyUserData* data = BodyUserData::of(_emitterBody))
		resetBodyInterpolation(data);
	for (ParticlesBody* system : _emitterParticleSystems)
		placeNodeOnBodyImage(system, _emitterBody, system->getParams());
	for (SkeletonAnimationBody* animation : _emitterAnimations)
		placeNodeOnBodyAt(animation, _emitterBody, animation->getParams());
}

void PhysicsParticles::emit(float fraction)
{
	// Pieces outside the active set count as free. With 20 pooled, 5 active and a fraction of 0.5,
	// 15 * 0.5 = 7.5 is cut to 7. A piece that has died stays in the set until fixedUpdate removes
	// it, so until then it does not raise the count.
	const int free = static_cast<int>(_pool.size()) - static_cast<int>(_activeParticles.size());
	const int count = static_cast<int>(static_cast<float>(free) * fraction);
	// The splash plays even when the count comes to zero, because the early return stands below
	// it.
	for (SkeletonAnimationBody* animation : _emitterAnimations)
	{
		animation->setVisible(true);
		if (skeleton::TrackEntry* entry = animation->setAnimation(0, "Splash", false))
			animation->setTrackCompleteListener(entry, [animation](int, int) {
				animation->setVisible(false);
				animation->setAnimation(0, "Idle", true);
			});
	}
	for (ParticlesBody* system : _emitterParticleSystems)
		system->resetSystem();
	if (count < 1)
		return;
	int launched = 0;
	for (const std::unique_ptr<PhysicsParticle>& particle : _pool)
	{
		if (launched >= count)
			break;
		if (particle->getState() != PhysicsParticle::State::Free)
			continue;
		if (emitCallback)
			emitCallback();
		launchParticle(particle.get());
		++launched;
	}
}

void PhysicsParticles::launchParticle(PhysicsParticle* particle)
{
	const b2Vec2 e = _emitterBody ? _emitterBody->GetPosition() : b2Vec2_zero;
	const float a = _emitterBody ? _emitterBody->GetAngle() : 0.0f;
	b2Vec2 position = e;
	if (_positioning == Positioning::Radial)
	{
		// The distance is drawn evenly, not the area, so pieces crowd toward the centre: half of
		// them start within half the maximum distance, which is a quarter of the circle.
		const float r = _positionMaxDistance * engineDraw();
		const float theta = engineDraw() * 2.0f * kPi - kPi;
		position = e + b2Vec2(std::cos(theta) * r, std::sin(theta) * r);
	}
	else
	{
		const engine::Vec2 local = randomPointInRect(engine::Vec2(_rectLeftBottom.x, _rectLeftBottom.y),
		                                             engine::Vec2(_rectRightTop.x, _rectRightTop.y));
		// The rectangle is in the emitter's local frame and turns with it; without an emitter body
		// it is taken as world coordinates.
		position = _emitterBody ? _emitterBody->GetWorldPoint(b2Vec2(local.x, local.y)) : b2Vec2(local.x, local.y);
	}
	const float speed = _velocityMinValue + (_velocityMaxValue - _velocityMinValue) * engineDraw();
	// Throw angles count from the emitter's upward direction, hence the added quarter turn. For an
	// upright emitter with limits of -30 and 30 degrees, lo is 60 and hi is 120, so a draw of 0.5
	// throws straight up at 90.
	const float lo = a + kPi / 2.0f + _velocityMinAngle;
	const float hi = a + kPi / 2.0f + _velocityMaxAngle;
	const float phi = lo + (hi - lo) * engineDraw();
	const b2Vec2 velocity(std::cos(phi) * speed, std::sin(phi) * speed);

	const float lifeTime = _minLifeTime + (_maxLifeTime - _minLifeTime) * engineDraw();
	// The limits are sorted because the integer draw takes a low and a high end; the float blends
	// around it work with limits in either order.
	const int lifeValue = engine::RandomHelper::effects_int<int>(std::min(_minLifeValue, _maxLifeValue),
	                                                            std::max(_minLifeValue, _maxLifeValue));
	const float recoverTime = _minRecoverTime + (_maxRecoverTime - _minRecoverTime) * engineDraw();
	const float angle = a + _minAngle + (_maxAngle - _minAngle) * engineDraw();
	const float angularVelocity = _minAngularVelocity + (_maxAngularVelocity - _minAngularVelocity) * engineDraw();
	particle->launch(lifeValue, recoverTime, _recoverStart, position, velocity, angle, angularVelocity, lifeTime);
	_activeParticles.insert(particle);
}

// Covers the whole pool, so waiting pieces carry the filter into their next throw.
void PhysicsParticles::setParticlesFilter(const b2Filter& filter)
{
	for (const std::unique_ptr<PhysicsParticle>& particle : _pool)
		if (b2Body* body = particle->getBody())
			for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
				fixture->SetFilterData(filter);
}

engine::Sprite* PhysicsParticles::getRandomSplashTexture()
{
	// An empty list would make the range below run from 0 to -1. The returned sprite stays
	// retained by this object, so a caller need not release it.
	if (_splashSprites.empty())
		return nullptr;
	const int index = engine::RandomHelper::effects_int<int>(0, static_cast<int>(_splashSprites.size()) - 1);
	return _splashSprites[static_cast<size_t>(index)];
}

PhysicsParticle* PhysicsParticles::particleOfBody(b2Body* body) const
{
	auto found = _particleByBody.find(body);
	return found != _particleByBody.end() ? found->second : nullptr;
}

void PhysicsParticles::handleQueueMessage(EntityQueueMessage* message)
{
	DefaultWorldObject::handleQueueMessage(message);
	if (!message || message->getType() != EntityMessageKind::HIT_PHYSICS_PARTICLE)
		return;
	auto* hit = static_cast<HitPhysicsParticleMessage*>(message);
	// A body that is not one of this emitter's pieces finds nothing, and the message is ignored.
	if (PhysicsParticle* particle = particleOfBody(hit->particleBody))
		onParticleHit(particle);
}

// Only a flying piece takes a hit; in other states the hit costs nothing and makes no sound. With
// hitsLeft at 2, the first hit leaves 1 and starts recovery, and the next one after recovery
// reaches 0 and kills the piece. A lifeValue of 0 means hits never wear it out and only the sound
// plays.
void PhysicsParticles::onParticleHit(PhysicsParticle* particle)
{
	if (particle->getState() != PhysicsParticle::State::Flying)
		return;
	if (particle->lifeValue != 0)
	{
		--particle->hitsLeft;
		if (particle->hitsLeft <= 0)
		{
			particle->hit();
			particle->die();
		}
		else
		{
			particle->setState(PhysicsParticle::State::Recovering);
			particle->recoverElapsed = 0.0f;
		}
	}
	if (!_splashSound.empty())
		playSoundOnBody(particle->getBody(), _splashSound, true);
}

void PhysicsParticles::fixedUpdate(float step)
{
	// Freed pieces are gathered first, since erasing from the set inside the loop would invalidate
	// its iterator.
	std::vector<PhysicsParticle*> freed;
	for (PhysicsParticle* particle : _activeParticles)
	{
		b2Body* body = particle->getBody();
		// Physics does not turn a fixed-rotation body, so it is pointed along its flight here: a
		// velocity of (0, -5) gives -pi/2. The interpolation reset keeps the drawn angle from
		// blending between the two headings.
		if (body && body->IsFixedRotation())
		{
			const b2Vec2 v = body->GetLinearVelocity();
			body->SetTransform(body->GetPosition(), std::atan2(v.y, v.x));
			if (BodyUserData* data = BodyUserData::of(body))
				resetBodyInterpolation(data);
		}
		const PhysicsParticle::State state = particle->getState();
		// A lifeTime of 0 sets no age limit. Recovering pieces age as well, so recovery does not
		// prolong a life.
		if ((state == PhysicsParticle::State::Flying || state == PhysicsParticle::State::Recovering) &&
		    particle->lifeTime > 0.0f)
		{
			particle->lifeElapsed += step;
			if (particle->lifeElapsed >= particle->lifeTime)
			{
				particle->hit();
				particle->die();
			}
		}
		// The state is read again because die above may have changed it.
		if (particle->getState() == PhysicsParticle::State::Recovering && particle->recoverTime > 0.0f)
		{
			particle->recoverElapsed += step;
			if (particle->recoverElapsed >= particle->recoverTime)
				particle->setState(PhysicsParticle::State::Flying);
		}
		if (particle->getState() == PhysicsParticle::State::Free)
			freed.push_back(particle);
	}
	for (PhysicsParticle* particle : freed)
		_activeParticles.erase(particle);
}
