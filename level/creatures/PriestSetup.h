#pragma once

class Priest;
class WorldContent;

// What the level scripts hand a priest.
namespace PriestSetup
{
/// "PriestHitGroundParticles", "PriestBloodHit" and "PriestBloodDead" (null when missing).
void bindPriestEffects(Priest* priest, WorldContent* content);
} // namespace PriestSetup
