#include "objects/GravityPoint.h"

#include <box2d/b2_body.h>

b2Vec2 GravityPoint::getPosition()
{
	b2Body* body = getMainBody();
	return body ? body->GetPosition() : b2Vec2_zero;
}

void GravityPoint::onObjectEnter(GravityPointApplicableObject*) {}

void GravityPoint::onObjectExit(GravityPointApplicableObject*) {}
