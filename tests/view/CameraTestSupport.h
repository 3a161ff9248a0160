/*
 * Builds world objects for view tests without loading a level. The two object templates create a
 * static Box2D body, attach a matching property record, then initialise the object and make its
 * view. The caller supplies the world, which owns the bodies and so has to outlive the object's
 * use of them.
 */
#pragma once

#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/box2d.h>

#include <memory>
#include <string>

namespace cameratest
{

// customProperty is JSON text; the part is fixed to "MainBody".
inline BodyProperties* bodyRecord(const std::string& baseTypeName, const std::string& customProperty,
                                  const std::string& name = "body")
{
	return new BodyProperties(name, baseTypeName, "MainBody", customProperty, 0, 1, false, false, "", "", "", "");
}

// The part name "AreaFixture" is what marks the fixture as the object's area.
inline FixtureProperties* areaFixtureRecord(const std::string& baseTypeName)
{
	return new FixtureProperties("area", baseTypeName, "AreaFixture", "", 0, 1, false, false, false, false, false,
	                             false, false, false, false, "NONE");
}

// A b2BodyDef is static unless told otherwise, so no type is set. The angle is in radians.
inline b2Body* makeStaticBody(b2World* world, const b2Vec2& position, float angle = 0.0f)
{
	b2BodyDef def;
	def.position = position;
	def.angle = angle;
	return world->CreateBody(&def);
}

/// A world object of class T on a static main body, its custom properties given as JSON text,
/// initialised and with its view made (no level world).
template <typename T>
std::unique_ptr<T> makeObject(b2World* world, const std::string& typeName, const b2Vec2& position,
                              const std::string& properties = "{}", float angle = 0.0f)
{
	auto object = std::make_unique<T>();
	b2Body* body = makeStaticBody(world, position, angle);
	BodyProperties* record = bodyRecord(typeName, properties);
	object->addBody(body, record);
	// The same record serves as the body's and as the main one, and both must be in place before
	// init.
	object->setMainProperties(record);
	object->init();
	object->createView();
	return object;
}

/// Adds a box fixture of the part "AreaFixture" to the object's main body before init.
template <typename T>
std::unique_ptr<T> makeAreaObject(b2World* world, const std::string& typeName, const b2Vec2& position,
                                  const b2Vec2& halfSize, const b2Vec2& boxCentre,
                                  const std::string& properties = "{}")
{
	auto object = std::make_unique<T>();
	b2Body* body = makeStaticBody(world, position);
	b2PolygonShape shape;
	// The centre is relative to the body: at position (10, 5), half size (2, 1) and centre (3, 0)
	// cover x 11 to 15 and y 4 to 6.
	shape.SetAsBox(halfSize.x, halfSize.y, boxCentre, 0.0f);
	b2FixtureDef def;
	def.shape = &shape;
	def.isSensor = true;
	// Box2D copies the shape, so the local one may go out of scope.
	b2Fixture* fixture = body->CreateFixture(&def);
	BodyProperties* record = bodyRecord(typeName, properties);
	object->addBody(body, record);
	object->addFixture(fixture, areaFixtureRecord(typeName));
	object->setMainProperties(record);
	object->init();
	object->createView();
	return object;
}

} // namespace cameratest
