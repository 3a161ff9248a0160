#pragma once

#include "world/queries/WorldQuerier.h"

class b2Fixture;
class b2Joint;

/// Finds the bodies, fixtures and joints at a point, for the debug tools' picking.
class ExtendedWorldQuerier final : public WorldQuerier
{
public:
	explicit ExtendedWorldQuerier(b2World* world);

	/// Fixtures whose shape holds the point (and their bodies), joints with an anchor within
	/// the radius, bodies whose origin is within it. The caller owns the result.
	QueryResult* query(float x, float y, float radius) override;

private:
	std::set<b2Body*> _bodies;
	std::set<b2Fixture*> _fixtures;
	std::set<b2Joint*> _joints;
};
