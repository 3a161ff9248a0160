#pragma once

#include <box2d/b2_math.h>

#include <vector>

class b2Fixture;

/// One begin or end of a contact of a walking body's contact fixture, as its owner saw it.
struct GroundContactInfo
{
	/// The owner's fixture.
	b2Fixture* fixture = nullptr;
	b2Fixture* otherFixture = nullptr;
	/// World metres.
	std::vector<b2Vec2> points;
};
