#pragma once

#include <string>

class PlanetLevelBuilder;
class SceneWriter;

/// Writes level 10 ("lvl10.json"): the first church planet of the second chapter.
bool writeLevel10Scene(const std::string& path);

/// The church's four dust and light effects, the same on every planet of the chapter that has
/// one: its glow at a level's end ("Aura"), the dust each bell's stroke knocks up at its foot
/// ("Particles"), and the grit it sheds while the ground shakes ("WeakDust", "StrongDust").
void chapter2ChurchEffects(PlanetLevelBuilder& level, int church);
/// The cloud a breakable barrier bursts into, found by its part type on the barrier's body.
void chapter2BarrierBreak(SceneWriter& scene, int barrier);
/// The Other's auras and bursts: his death, his dark wave, his recovery and its blast, his last glow.
void chapter2OtherEffects(PlanetLevelBuilder& level, int other);
