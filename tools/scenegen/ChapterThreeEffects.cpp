#include "ChapterThreeEffects.h"
#include "PlanetLevelBuilder.h"

void chapterThreeHomeEffects(PlanetLevelBuilder& level, int home, float halfHeight)
{
	level.particles(home, "broken_lighthouse_aura.plist", 2.0f * halfHeight, 0.0f, "Aura");
	// The door is a metre up from the house's foot.
	level.particles(home, "home_door_glow.plist", 1.5f, 1.0f - halfHeight, "DoorParticles");
}

void chapterThreeHomeDoorEffects(PlanetLevelBuilder& level, int door)
{
	// The script sets the door's body under the hero's feet: the burst rises from its sill.
	level.particles(door, "home_door_burst.plist", 1.5f, 0.6f, "DoorParticles");
}

void chapterThreeOtherEffects(PlanetLevelBuilder& level, int other)
{
	const struct
	{
		const char* name;
		const char* file;
	} effects[] = {
		{"DeadAura", "boss_larva_dead_aura.plist"},
		{"FinalAura", "portal.plist"},
		{"DarkWaveAura", "portal_enter.plist"},
		{"RecoverParticles", "gravity_exit.plist"},
		{"RecoverExplosionParticles", "boss_larva_heart_explosion.plist"},
	};
	for (const auto& effect : effects)
		level.particles(other, effect.file, 2.0f, 0.0f, effect.name);
}
