#pragma once

#include "debug/editor/physics/FixtureValues.h"
#include "world/properties/BodyValues.h"

class b2Body;
class b2Fixture;

/// The live body's settings; angles in degrees, the position is the body origin.
BodyValues readBodyValues(const b2Body* body);
/// Writes every field into the live body (degrees back to radians); true.
bool applyBodyValues(b2Body* body, const BodyValues& values);
/// Category and mask read as unsigned 16-bit, the group index as signed 16-bit.
FixtureValues readFixtureValues(const b2Fixture* fixture);
/// Writes every field, cutting the filter to 16 bits, and recomputes the body's mass; true.
bool applyFixtureValues(b2Fixture* fixture, const FixtureValues& values);
