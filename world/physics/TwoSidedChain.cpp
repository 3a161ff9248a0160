/*
 * Builds a polyline from separate two-sided edge fixtures, one per usable segment, and returns
 * those created.
 */
#include "content/format/TwoSidedChain.h"

#include <box2d/b2_body.h>
#include <box2d/b2_edge_shape.h>

std::vector<b2Fixture*> createChainFixtures(b2Body* body, const b2Vec2* points, int count, bool loop,
                                            const b2FixtureDef& proto)
{
	std::vector<b2Fixture*> fixtures;
	if (!body || !points || count < 2)
		return fixtures;

	// Four points give four edges as a loop and three when open; two points give one, as a closing
	// edge would repeat it.
	const int segments = (loop && count > 2) ? count : count - 1;
	fixtures.reserve(segments);
	b2FixtureDef def = proto;
	b2EdgeShape edge;
	// One shape serves all segments because CreateFixture clones it.
	def.shape = &edge;
	for (int i = 0; i < segments; ++i)
	{
		const b2Vec2& a = points[i];
		const b2Vec2& b = points[(i + 1) % count];
		// Coincident points make a degenerate edge the solver cannot use.
		if (b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop)
			continue;
		edge.SetTwoSided(a, b);
		fixtures.push_back(body->CreateFixture(&def));
	}
	return fixtures;
}
