/*
 * Supplies the plain parts of physics tests: a world object that reports a chosen type and has no
 * display node, and functions that make a world and single-fixture bodies in it. The world owns
 * the bodies made here, so the returned pointers are valid only while it lives.
 */
#pragma once

#include "world/objects/BaseWorldObject.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <memory>

namespace worldtest
{

/// A level object with no display, for tests of the object and physics code.
class TestObject : public BaseWorldObject
{
public:
	explicit TestObject(int type = 68) : _type(type) {}
	engine::Node* getMainNode() override { return nullptr; }
	// Reports success although nothing is made, in line with the null main node.
	bool createView() override { return true; }
	int getType() override { return _type; }

private:
	int _type;
};

inline std::unique_ptr<PhysicsWorld> makeWorld(b2Vec2 gravity = b2Vec2(0.0f, -10.0f), bool radial = false,
                                               float force = 0.0f)
{
	return std::make_unique<PhysicsWorld>(gravity, radial, force);
}

inline b2Body* makeBox(b2World* world, b2BodyType type, b2Vec2 position, float halfSize = 0.5f,
                       float angle = 0.0f)
{
	b2BodyDef def;
	def.type = type;
	def.position = position;
	def.angle = angle;
	b2Body* body = world->CreateBody(&def);
	// The shape and the definitions can live on the stack because CreateFixture clones the shape.
	b2PolygonShape shape;
	shape.SetAsBox(halfSize, halfSize);
	b2FixtureDef fixture;
	fixture.shape = &shape;
	fixture.density = 1.0f;
	fixture.friction = 0.6f;
	body->CreateFixture(&fixture);
	return body;
}

inline b2Body* makeCircle(b2World* world, b2BodyType type, b2Vec2 position, float radius)
{
	b2BodyDef def;
	def.type = type;
	def.position = position;
	b2Body* body = world->CreateBody(&def);
	b2CircleShape shape;
	shape.m_radius = radius;
	b2FixtureDef fixture;
	fixture.shape = &shape;
	fixture.density = 1.0f;
	fixture.friction = 0.8f;
	body->CreateFixture(&fixture);
	return body;
}

} // namespace worldtest
