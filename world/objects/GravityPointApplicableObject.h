#pragma once

#include <box2d/b2_math.h>

class GravityPoint;

/// Something whose movement changes inside a gravity point's range (the player).
class GravityPointApplicableObject
{
public:
	virtual void onEnterGravityPoint(GravityPoint* point) = 0;
	virtual bool isInGravityPoint(GravityPoint* point) = 0;
	virtual void onExitGravityPoint(GravityPoint* point) = 0;
	virtual b2Vec2 getPosition() = 0;

protected:
	~GravityPointApplicableObject() = default;
};
