/*
 * Answers overlap questions straight from fixture shapes and body transforms, without needing a
 * contact from the physics step. bodiesOverlap() ignores collision filters, while
 * fixturesMatchAndOverlap() applies them as well.
 */
#include "view/lights/BodyOverlap.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

bool bodiesOverlap(b2Body* a, b2Body* b)
{
	if (!a || !b || !a->GetFixtureList() || !b->GetFixtureList())
		return false;
	// Pairs are tried until one touches. Child index 0 is the whole shape for circles, polygons
	// and edges, but only the first segment of a chain.
	for (b2Fixture* fa = a->GetFixtureList(); fa; fa = fa->GetNext())
		for (b2Fixture* fb = b->GetFixtureList(); fb; fb = fb->GetNext())
			if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, a->GetTransform(), b->GetTransform()))
				return true;
	return false;
}

std::vector<b2Fixture*> getBodyFixtures(b2Body* body)
{
	std::vector<b2Fixture*> fixtures;
	if (body)
		for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
			fixtures.push_back(fixture);
	return fixtures;
}

bool fixturesMatchAndOverlap(b2Fixture* a, b2Fixture* b)
{
	if (!a || !b)
		return false;
	if (!b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(), b->GetBody()->GetTransform()))
		return false;
	// Groups 6 and 3 share bit 2 and pass, 4 and 3 share none and fail, and group 0 matches
	// nothing. The category and mask test must then hold in both directions.
	const b2Filter& fa = a->GetFilterData();
	const b2Filter& fb = b->GetFilterData();
	// The group indices are bit sets here, as in the world's contact filter.
	return (fa.groupIndex & fb.groupIndex) != 0 && (fb.categoryBits & fa.maskBits) != 0 &&
	       (fa.categoryBits & fb.maskBits) != 0;
}
