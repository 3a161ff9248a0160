/*
 * Links a body to its owner and sets the poses used for blending.
 */
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

BodyUserData::BodyUserData(b2Body* body_, WorldObject* owner_)
	: body(body_)
	, owner(owner_)
{
	// Reads the body field, so it must run after the initialisers.
	resetBodyInterpolation(this);
}

BodyUserData* BodyUserData::of(const b2Body* body)
{
	if (!body)
		return nullptr;
	// Box2D stores a plain integer here; zero becomes null, and anything else must be a
	// BodyUserData address.
	return reinterpret_cast<BodyUserData*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

void resetBodyInterpolation(BodyUserData* data)
{
	if (!data || !data->body)
		return;
	const b2Vec2& p = data->body->GetTransform().p;
	const float angle = data->body->GetAngle();
	data->renderedX = data->previousX = p.x;
	data->renderedY = data->previousY = p.y;
	data->renderedAngle = data->previousAngle = angle;
}
