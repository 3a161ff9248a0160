#pragma once

#include "world/objects/DefaultWorldObject.h"

class GravityPointApplicableObject;

/// A place of the level whose range changes how the player moves.
class GravityPoint : public DefaultWorldObject
{
public:
	GravityPoint() = default;
	~GravityPoint() override = default;

	/// The point's position (metres).
	virtual b2Vec2 getPosition();
	/// The radius of its range (metres).
	virtual float getRadius() const { return _radius; }
	void setRadius(float radius) { _radius = radius; }

	virtual void onObjectEnter(GravityPointApplicableObject* object);
	virtual void onObjectExit(GravityPointApplicableObject* object);

protected:
	float _radius = 0.0f;
};
