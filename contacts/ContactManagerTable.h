#pragma once

class ObjectPhysicsSimmetricContactHelper;

/// The game's contact rules in one place: which pair of object types has its own manager, and
/// the general managers every other pair runs through, in the order they run.
namespace ContactManagerTable
{
/// Registers the pair managers and appends the general managers to the helper's default
/// manager. Call once per helper, right after it is made.
void install(ObjectPhysicsSimmetricContactHelper& helper);
} // namespace ContactManagerTable
