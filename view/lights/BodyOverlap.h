#pragma once

#include <vector>

class b2Body;
class b2Fixture;

// Physics overlap tests that level scripts and objects share.

/// Whether any fixture of a touches any fixture of b; false for a missing body.
bool bodiesOverlap(b2Body* a, b2Body* b);
/// The body's fixtures in its own list order.
std::vector<b2Fixture*> getBodyFixtures(b2Body* body);
/// Whether the shapes overlap and the fixtures' filters would let them collide.
bool fixturesMatchAndOverlap(b2Fixture* a, b2Fixture* b);
