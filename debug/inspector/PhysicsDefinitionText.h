#pragma once

#include <string>

class b2Body;
class b2Fixture;
class b2Joint;

// The live physics state written as Box2D definition source, for the info window's copy box.

/// Every real with three decimals; the angle in degrees, the angular velocity in radians.
std::string bodyDefinitionText(const b2Body* body);
/// Reals with four decimals; category and mask as unsigned, the group as signed 16-bit.
std::string fixtureDefinitionText(const b2Fixture* fixture);
/// Revolute, prismatic, distance and weld joints; empty for every other kind (ropes included).
std::string jointDefinitionText(b2Joint* joint);
