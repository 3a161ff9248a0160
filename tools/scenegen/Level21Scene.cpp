// Level 21 ("lvl21.json"), described in metres and degrees round its planet. The hero steps out
// of the home door at the top and walks left into the ring; the Other waits further on with his
// two bombs hanging above, and walks towards the hero until he touches the threat zone. The ring
// is closed by cliffs at both ends, wide apart: in the fight the Other appears 15 degrees behind
// the hero, and a hero by a cliff would otherwise have him on its far side, out of reach. Right
// of the start a teleport pad crosses the start cliff to the level's post.
#include "Level21Scene.h"
#include "ChapterThreeEffects.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kLevel21Radius = 24.0f;
constexpr int kLevel21OtherId = 30;

void level21Cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int rock = level.thing(name, "Object", polar, 0.8f, 4.0f, false);
	level.image(rock, "textures/menu/rock_snow.png", 8.0f, 1.0f, name + "Image");
}

void level21Particles(SceneWriter& scene, int body, const std::string& file, float height, float order,
                      const std::string& name)
{
	scene.picture(ScenePicture(body, "", file, height, order, name));
}

/// An emitter object of its own, placed by the script where it bursts.
void level21Emitter(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar,
                    const std::string& file, const std::string& image)
{
	const int body = scene.onSurface(name, "PhysicsParticles", level.next("PhysicsParticles"), polar, 1.0f);
	scene.box(body, 0.1f, 0.1f, true);
	level21Particles(scene, body, file, 1.0f, 2.5f, image);
}

void level21Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter3.png", 120.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	// The hero's light: it puts out a bomb it reaches, and a hero in it only feels a blast's shove.
	const int aura = scene.onSurface("PlayerLightAura", "PlayerLightAura", level.next("PlayerLightAura"), 90.0f, 1.0f,
	                                 std::string(), b2_kinematicBody);
	scene.box(aura, 0.5f, 0.5f, true);
	level.skeleton(aura, "PlayerLightAura/skeleton", "AuraImage", 2.0f, 2.6f, "Empty", "AuraImage", false);
	const int door = level.thing("Act3HomeDoor", "Act3HomeDoor", 89.0f, 0.6f, 1.2f, true);
	level.skeleton(door, "setpieces/Act3HomeDoor/skeleton", "Animation", 2.4f, 0.5f, "Wait");
	chapterThreeHomeDoorEffects(level, door);
	level21Cliff(level, "StartCliff", 50.0f);
	// The level keeps its state from this post on: the fight's start is saved by the script, and
	// a continue comes back to it. The post stands behind the cliff, out of the hero's way.
	level.checkPoint("CheckPoint", 44.0f);
	level21Emitter(scene, level, "PlayerAshesLeft", 91.0f, "pile_dust.plist", "Ashes");
	level21Emitter(scene, level, "PlayerAshesRight", 91.0f, "pile_dust.plist", "Ashes");
}

void level21Ring(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("PlayerEventBody", "EventBody", 100.0f);
	// The Other walks right (towards the hero) until his main body touches this zone.
	level.zone("OthearThreatEventBody", "CustomEventBody", 108.0f,
	           "{\"BaseTypeName\": \"OtherBro\", \"BaseObjectId\": " + std::to_string(kLevel21OtherId) + "}");
	const int other = scene.onSurface("OtherBro", "OtherBro", kLevel21OtherId, 116.0f, 0.8f, std::string(),
	                                  b2_dynamicBody);
	// The shovel's blows land on his body; his sword's edge is what hurts the hero.
	scene.flag(scene.box(other, 0.35f, 0.8f, false, "Main"), "Damageable");
	scene.flag(other, "IsGravityApplicable");
	level.skeleton(other, "OtherBro/skeleton", "Other", 1.8f, 1.6f, "StandEmptyNormal");
	const int sword = scene.part(other, "SwordBody", b2Vec2(0.5f, 0.2f), b2_kinematicBody);
	scene.flag(scene.box(sword, 0.1f, 0.6f, true, "Sword"), "DamageFixture");
	level21Particles(scene, other, "boss_larva_dead_aura.plist", 2.0f, 1.7f, "DeadAura");
	level21Particles(scene, other, "portal_enter.plist", 2.0f, 1.7f, "DarkWaveAura");
	level21Particles(scene, other, "gravity_exit.plist", 2.0f, 1.7f, "RecoverParticles");
	level21Particles(scene, other, "boss_larva_heart_explosion.plist", 2.0f, 1.7f, "RecoverExplosionParticles");
	level21Emitter(scene, level, "OtherBlood", 116.0f, "boss_larva_barf.plist", "Blood");
	level21Emitter(scene, level, "OtherFinalAura", 116.0f, "portal.plist", "FinalAura");
	// He looks for a last aura of his own too; this level's script bursts the emitter above.
	level.particles(other, "portal.plist", 2.0f, 0.0f, "FinalAura");
	for (int i = 0; i < 2; ++i)
	{
		const int bomb = scene.onSurface("OtherBomb" + std::to_string(i + 1), "BossOtherBomb", 40 + i,
		                                 114.0f + 4.0f * static_cast<float>(i), 9.0f, std::string(), b2_dynamicBody);
		// Only its blast hurts: the bomb gives a hit in no other state. A blow sets it off.
		b2Fixture* shell = scene.circle(bomb, 0.3f, false);
		scene.flag(shell, "DamageFixture");
		scene.flag(shell, "Damageable");
		level.skeleton(bomb, "BossOtherBomb/skeleton", "BossOtherBombImage", 0.8f, 1.8f, "Fly", std::string(), false);
		level21Particles(scene, bomb, "boss_moon_comet_blast.plist", 2.0f, 1.7f, "ExplosionSparks");
	}
	level21Cliff(level, "RingCliff", 170.0f);
}

/// The post behind the start cliff is reached by teleport: a pad right of the start, before the
/// cliff, sends the hero to one past it, and that one brings him back. The fight can range up to
/// the start cliff, so a long throw (the Other's fall) can land the hero on the start pad: he then
/// comes back to the ring through the post's pad.
void level21PostTeleports(PlanetLevelBuilder& level)
{
	level.teleportPad("StartTeleport", 56.0f, 1, -1.6f);
	level.teleportPad("PostTeleport", 36.0f, 0, -1.6f);
}
} // namespace

bool writeLevel21Scene(const std::string& path)
{
	SceneWriter scene(kLevel21Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level21Start(scene, level);
	level21Ring(scene, level);
	level.parallax(3);
	level21PostTeleports(level);
	// At the portal the fallen Other opens, where the hero leaves; placed last, so the bodies
	// before it keep their order.
	level.lightDeparture(116.0f);
	return scene.write(path);
}
