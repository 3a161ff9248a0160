#pragma once

class WorldObject;
class b2Fixture;

/// What the machines ask of the player that stands on or under them.
namespace PlayerFooting
{
/// True when the object is the player and its last move found ground below it.
bool isPlayerOnGround(WorldObject* object);
/// The fixture the player last stood on, or null (not the player, or in the air).
b2Fixture* groundFixtureOf(WorldObject* object);
} // namespace PlayerFooting
