#pragma once

#include <box2d/b2_world_callbacks.h>

#include <set>

struct QueryResult;
class b2Body;
class b2World;

/// Finds the bodies whose centre of mass lies near a point.
class WorldQuerier : public b2QueryCallback
{
public:
	explicit WorldQuerier(b2World* world);
	~WorldQuerier() override;

	WorldQuerier(const WorldQuerier&) = delete;
	WorldQuerier& operator=(const WorldQuerier&) = delete;

	bool ReportFixture(b2Fixture* fixture) override;
	/// The caller owns the result.
	virtual QueryResult* query(float x, float y, float radius);

protected:
	float _radius = 0.0f;
	float _x = 0.0f;
	float _y = 0.0f;
	std::set<b2Body*> _found;
	b2World* _world;
};
