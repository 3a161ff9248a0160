/*
 * Pushes nearby bodies away from MainBody once per boom(). The world query calls ReportFixture()
 * for fixtures around the centre, which fills _found, and boom() then applies the force. _centre
 * and _found must be reset before the query, because the callback uses both.
 */
#include "objects/explosives/BoomPlace.h"

#include "app/services/Logger.h"
#include "world/objects/CustomNumbers.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/BodyUserData.h"

#include <box2d/box2d.h>

#include <cfloat>

bool BoomPlace::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	if (!_mainBody)
		Logger::getInstance()->log("BoomPlace " + getName() + " has no MainBody");
	_radius = CustomNumbers::read(*this, "Radius", 0.0f);
	_force = CustomNumbers::read(*this, "ForceValue", 0.0f);
	return true;
}

void BoomPlace::boom()
{
	if (!_mainBody)
		return;
	_centre = _mainBody->GetWorldCenter();
	_found.clear();
	b2AABB box;
	box.lowerBound = _centre - b2Vec2(_radius, _radius);
	box.upperBound = _centre + b2Vec2(_radius, _radius);
	_mainBody->GetWorld()->QueryAABB(this, box);
	for (b2Body* body : _found)
	{
		if (body->GetType() != b2_dynamicBody)
			continue;
		b2Vec2 direction = body->GetWorldCenter() - _centre;
		if (direction.Length() >= FLT_EPSILON)
			direction.Normalize();
		// Distance does not weaken the force; the direction has length 1 unless the body sits at
		// the centre.
		body->ApplyForceToCenter(_force * direction, true);
	}
}

bool BoomPlace::ReportFixture(b2Fixture* fixture)
{
	b2Body* body = fixture->GetBody();
	BodyUserData* data = BodyUserData::of(body);
	if (!data || !data->owner)
		return true;
	// Cuts the queried square down to a circle: with radius 5, a body offset by (4, 4) is about
	// 5.66 away and is dropped.
	if (b2Distance(body->GetWorldCenter(), _centre) > _radius)
		return true;
	// Once per fixture: a body with more fixtures in the blast is thrown harder.
	for (const auto& info : data->owner->getBodies())
		if (info.first == body && info.second && info.second->isGravityApplicable)
		{
			_found.push_back(body);
			break;
		}
	return true;
}
