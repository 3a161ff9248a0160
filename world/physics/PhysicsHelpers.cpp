/*
 * Stateless helpers over Box2D bodies and contacts. The query functions walk the contact list that
 * Box2D keeps and return new vectors of borrowed pointers or points, empty for a null body or
 * contact. The editing functions change a body in place and do nothing when it is null.
 */
#include "world/physics/PhysicsHelpers.h"

#include "app/helpers/GeometryHelpers.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>


std::vector<b2Vec2> getContactWorldPoints(b2Contact* contact)
{
	std::vector<b2Vec2> points;
	if (!contact)
		return points;
	b2Fixture* a = contact->GetFixtureA();
	b2Fixture* b = contact->GetFixtureB();
	b2WorldManifold manifold;
	// A contact stores its manifold in local coordinates, so both transforms and shape radii are
	// needed to get world points.
	manifold.Initialize(contact->GetManifold(), a->GetBody()->GetTransform(), a->GetShape()->m_radius,
	                    b->GetBody()->GetTransform(), b->GetShape()->m_radius);
	// Only the first pointCount entries are filled; a contact that does not touch has none.
	const int32 count = contact->GetManifold()->pointCount;
	for (int32 i = 0; i < count; ++i)
		points.push_back(manifold.points[i]);
	return points;
}

void stopBody(b2Body* body)
{
	if (!body)
		return;
	body->SetLinearDamping(0.0f);
	body->SetAngularDamping(0.0f);
	if (body->GetType() == b2_staticBody)
		return;
	body->SetLinearVelocity(b2Vec2_zero);
	body->SetAngularVelocity(0.0f);
}

void alignBodyToGravity(b2Body* body)
{
	const PhysicsWorld* world = PhysicsWorld::of(body);
	if (!world)
		return;
	const b2Vec2& point = world->getGravity();
	// The position is passed back unchanged, so the body only turns about its origin.
	body->SetTransform(body->GetPosition(), bodyAngleToPoint(body, engine::Vec2(point.x, point.y), 3.14f));
}

std::vector<b2Fixture*> getBodyContacts(b2Body* body)
{
	std::vector<b2Fixture*> fixtures;
	if (!body)
		return fixtures;
	for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
	{
		b2Contact* contact = edge->contact;
		// The body may be on either side of the contact.
		fixtures.push_back(contact->GetFixtureA()->GetBody() == body ? contact->GetFixtureB() : contact->GetFixtureA());
	}
	return fixtures;
}

std::vector<b2Fixture*> getTouchingContacts(b2Body* body, b2Fixture* fixture)
{
	std::vector<b2Fixture*> fixtures;
	if (!body)
		return fixtures;
	for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
	{
		b2Contact* contact = edge->contact;
		// The list also holds pairs whose bounding boxes merely overlap.
		if (!contact->IsTouching())
			continue;
		b2Fixture* a = contact->GetFixtureA();
		b2Fixture* b = contact->GetFixtureB();
		// The body check means a fixture belonging to another body yields nothing.
		if (b == fixture && a->GetBody() != body)
			fixtures.push_back(a);
		else if (a == fixture && b->GetBody() != body)
			fixtures.push_back(b);
	}
	return fixtures;
}
