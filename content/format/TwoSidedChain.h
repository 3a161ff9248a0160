#pragma once

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include <vector>

class b2Body;

/// Chains in our levels collide from both sides. The library's chain children are one-sided,
/// so a chain is built as one two-sided edge fixture per segment instead.
/// @param proto fixture settings for every segment (its shape is ignored).
/// @param loop adds the segment from the last point back to the first.
/// @return the fixtures made, in segment order; empty for fewer than two points.
std::vector<b2Fixture*> createChainFixtures(b2Body* body, const b2Vec2* points, int count, bool loop,
                                            const b2FixtureDef& proto);
