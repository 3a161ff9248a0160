#pragma once

class EntityQueueMessage;
class FixtureProperties;
class WorldObject;
class b2Body;
class b2Fixture;

/// Small lookups the contact managers share.
namespace ContactFixtures
{
/// The record of a fixture in its owner's own fixture list, or null when the owner did not
/// register it. Walks the list: no allocation.
FixtureProperties* propertiesOf(const WorldObject* owner, b2Fixture* fixture);

/// Whether the fixture is the player's main body fixture ("MainBodyFixture"), the one that
/// triggers zones; the player's other fixtures (feet, weapons) never do.
bool isPlayerMainBodyFixture(const WorldObject* player, b2Fixture* fixture);

/// The world object that owns the fixture's body, or null.
WorldObject* ownerOf(b2Fixture* fixture);

/// Whether the body's fixture touches a fixture flagged as ground (falling traps' landings).
bool touchesGround(b2Body* body, b2Fixture* fixture);

/// Hands the message to the running level's entity queue (delivered after the step).
void queue(EntityQueueMessage* message);
} // namespace ContactFixtures
