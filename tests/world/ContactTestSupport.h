/*
 * Builds small physics scenes for contact tests: a Level holds a world and the driver that steps
 * it, and a Thing ties Box2D bodies and fixtures to an object whose received messages can be read
 * back. A test makes the Level first, creates bodies in its world, hands them to objects, sets the
 * collision group and then steps. Levels share the EntityManager singleton, so only one can be in
 * use at a time.
 */
#pragma once

#include "WorldTestSupport.h"

#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueMessage.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

namespace contacttest
{

/// Fixture flags as the scene would give them.
struct Flags
{
	bool ground = false;
	bool oneSided = false;
	bool damageable = false;
	bool damageFixture = false;
	bool movingPlatform = false;
	std::string surface = "NONE";
};

inline BodyProperties* bodyRecord(const std::string& typeName, bool gravity)
{
	return new BodyProperties("body_" + typeName, "Thing", typeName, "", 0, 1, gravity, false, "", "", "", "");
}

inline FixtureProperties* fixtureRecord(const std::string& typeName, int partId, const Flags& f)
{
	// The literal false arguments are settings that Flags does not offer; a test that needs one
	// has to extend Flags as well.
	return new FixtureProperties("f_" + typeName, "Thing", typeName, "", partId, 1, f.ground, f.oneSided, false,
	                             f.damageable, f.damageFixture, false, false, false, f.movingPlatform, f.surface);
}

/// A level object that records the messages it receives.
class Thing : public worldtest::TestObject
{
public:
	explicit Thing(int type = 68) : TestObject(type) {}

	void handleQueueMessage(EntityQueueMessage* message) override
	{
		received.push_back(message->getType());
		TestObject::handleQueueMessage(message);
	}

	/// Registers the body (and its fixtures with the given flags) as the object's main body.
	b2Body* own(b2Body* body, bool gravity, const Flags& flags = Flags(), const std::string& fixtureType = "Solid",
	            int partId = 0)
	{
		addBody(body, bodyRecord("MainBody", gravity));
		// Each fixture gets a record of its own, though all of them share the same type, part id
		// and flags.
		for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
			addFixture(f, fixtureRecord(fixtureType, partId, flags));
		return body;
	}

	// Registers the body alone; when its fixtures differ in type, part or flags, each one is then
	// added through ownFixture.
	b2Body* ownBody(b2Body* body, bool gravity)
	{
		addBody(body, bodyRecord("MainBody", gravity));
		return body;
	}

	void ownFixture(b2Fixture* fixture, const std::string& fixtureType, int partId, const Flags& flags)
	{
		addFixture(fixture, fixtureRecord(fixtureType, partId, flags));
	}

	std::vector<std::string> received;
};

/// A world with the level's fixed-step driver, which brings the game's contact rules.
struct Level
{
	explicit Level(b2Vec2 gravity = b2Vec2(0.0f, -10.0f), bool radial = false, float force = 0.0f)
		: world(worldtest::makeWorld(gravity, radial, force))
	{
		// Drops whatever an earlier test left in the singleton, so the driver is built on a new
		// manager.
		EntityManager::destroyInstance();
		driver = std::make_unique<FixedTimeInterpolationTest>(EntityManager::getInstance(), world.get(), 60);
		driver->init();
	}
	~Level()
	{
		// The driver was given both the manager and the world, so it goes first; the world member
		// is destroyed after this body ends.
		driver.reset();
		EntityManager::destroyInstance();
	}

	void steps(int n)
	{
		// One update per fixed step of 1/60 s, so steps(120) covers two seconds.
		for (int i = 0; i < n; ++i)
			driver->update(1.0f / 60.0f, 0);
	}

	std::unique_ptr<PhysicsWorld> world;
	std::unique_ptr<FixedTimeInterpolationTest> driver;
};

inline b2Fixture* addBoxFixture(b2Body* body, float hw, float hh, b2Vec2 center, bool sensor = false,
                                float density = 1.0f)
{
	b2PolygonShape shape;
	shape.SetAsBox(hw, hh, center, 0.0f);
	b2FixtureDef def;
	def.shape = &shape;
	def.density = density;
	def.friction = 0.6f;
	def.isSensor = sensor;
	return body->CreateFixture(&def);
}

inline b2Body* makeBody(b2World* world, b2BodyType type, b2Vec2 position, float angle = 0.0f)
{
	b2BodyDef def;
	def.type = type;
	def.position = position;
	def.angle = angle;
	return world->CreateBody(&def);
}

/// The collision filter of the game needs a shared group bit.
inline void setGroup(b2Body* body, int16 group = 1)
{
	for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
	{
		// Changes a copy of the filter, so category and mask bits stay as they were. SetFilterData
		// also makes Box2D filter existing contacts again.
		b2Filter filter = f->GetFilterData();
		filter.groupIndex = group;
		f->SetFilterData(filter);
	}
}

} // namespace contacttest
