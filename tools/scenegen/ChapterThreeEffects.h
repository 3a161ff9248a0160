#pragma once

class PlanetLevelBuilder;

/// The Home's glow, lit as the level's ending begins, and the motes at its door as the hero
/// goes in. The home's body stands halfHeight metres over the ground, its door at the foot.
void chapterThreeHomeEffects(PlanetLevelBuilder& level, int home, float halfHeight);

/// The door the hero steps out of at a level's start: a short burst of warm motes as it lights.
void chapterThreeHomeDoorEffects(PlanetLevelBuilder& level, int door);

/// The Other's auras and bursts, each started by one of his states or by the level's script:
/// his death, his last aura, the dark wave's pull, and his recovery and its blast.
void chapterThreeOtherEffects(PlanetLevelBuilder& level, int other);
