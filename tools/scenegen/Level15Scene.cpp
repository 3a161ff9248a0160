// Level 15 ("lvl15.json"), described in metres and degrees round its planet. The hero breaks out
// of the bones at the top, with a cliff at his right. The one way runs left: past the first altar
// to its gate (the guillotine opens it once the altar has taken an offering), over the button
// gate, up two swinging platforms that the levers raise onto two walls, under the two tentacle
// pistons while their buttons hold them up, past the third altar and its gate, then the fourth
// altar whose crosses count the hero's own deaths before its gate opens, the priest's yard
// behind its entrance trigger, the corpse wall that dies with the priest, and the church, whose
// bells raise the spine lift out. The first, third and fourth altars' headless sit on them; the
// others sit by the way.
#include "Level15Scene.h"
#include "Level10Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kLevel15Radius = 20.0f;
const char* const kLevel15ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";

void level15Cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int cliff = level.thing(name, "Object", polar, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock_graves.png", 8.0f, 1.0f, name + "Image");
}

/// A wall too high to jump from the ground, climbed from a raised platform.
void level15Wall(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int wall = level.thing(name, "Object", polar, 0.4f, 1.3f, false);
	level.image(wall, "textures/menu/rock_graves.png", 2.6f, 1.0f, name + "Image");
}

std::string level15CameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

void level15Gate(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = level.thing(name, "Gate", polar, 0.3f, 1.6f, false);
	level.skeleton(body, "GateBack/skeleton", "ImageGateBack", 3.2f, 0.5f, "Closed");
	level.skeleton(body, "GateForward/skeleton", "ImageGateForward", 3.2f, 3.0f, "Closed");
}

void level15Headless(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "Headless", level.next("Headless"), polar, 0.95f, std::string(),
	                                 b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = scene.box(body, 0.35f, 0.9f, false, "Main");
	main->SetFriction(0.0f);
	scene.flag(main, "Damageable");
	for (const char* arm : {"LeftDamageBody", "RightDamageBody"})
	{
		const int weapon = scene.part(body, arm, b2Vec2(0.0f, 0.0f), b2_kinematicBody);
		scene.flag(scene.box(weapon, 0.2f, 0.2f, true, "Weapon"), "DamageFixture");
	}
	level.skeleton(body, "creatures/Headless/skeleton", "HeadlessImage", 2.0f, 2.0f, "Sit", "HeadlessImage");
	for (const char* effect : {"BloodHit", "BloodDead", "Parts"})
		level.emitter(name + effect, polar);
}

/// A plate on a short rail that its motor holds up until someone stands on it; its sloped ends
/// let the hero walk onto it.
void level15Button(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int frame = scene.onSurface(name, "PrismaticButton", level.next("PrismaticButton"), polar, 0.0f);
	scene.box(frame, 0.6f, 0.05f, true);
	const int plate = scene.part(frame, "ButtonBody", b2Vec2(0.0f, 0.045f), b2_dynamicBody);
	scene.slopedPlate(plate, 0.9f, 0.5f, -0.04f, 0.04f);
	scene.prismatic(frame, plate, b2Vec2(0.0f, 1.0f), "ButtonJoint", 0.0f, 0.12f, 1.5f, 6.0f);
	// Two lengths of plate, so that the sloped ends are drawn too.
	level.imageAlong(plate, "textures/objects/machines/moving_platform.png", 0.2f, 1.07f, 0.9f, 1.0f, name + "Image");
}

/// An altar, its guillotine above it and the gate beyond it that the guillotine opens (the fourth
/// altar's gate opens by its crosses).
void level15Altar(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& number, float polar, bool guillotine)
{
	const int altar = scene.onSurface("Altar" + number, "Altar", level.next("Altar"), polar, 0.3f);
	scene.box(altar, 1.0f, 0.3f, true);
	level.skeleton(altar, "Altar/skeleton", "Altar", 1.0f, 1.5f, "Empty");
	if (guillotine)
	{
		const int blade = scene.onSurface("Guillotine" + number, "Guillotine", level.next("Guillotine"), polar, 3.0f);
		scene.box(blade, 0.6f, 0.6f, true);
		level.skeleton(blade, "Guillotine/skeleton", "Guillotine", 3.0f, 1.6f, "Wait");
	}
	level15Gate(level, "Gate" + number, polar + 4.0f);
}

/// A deck hinged at its right end that the lever swings up 30 degrees, its left end rising by the
/// wall it climbs to; the lever is reached from the lying deck.
void level15LeverPlatform(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& number, float hinge)
{
	const int lever = scene.onSurface("Lever" + number, "Lever", level.next("Lever"), hinge + 1.5f, 0.5f);
	scene.applicable(scene.box(lever, 0.3f, 0.5f, true), kLevel15ActionSpot);
	level.skeleton(lever, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
	const int pin = scene.onSurface("Platform" + number, "Platform", level.next("Platform"), hinge, 0.45f,
	                                "{\"Speed\": 1.0}");
	scene.box(pin, 0.05f, 0.05f, true);
	const int deck = scene.part(pin, "PlatformBody", b2Vec2(-1.0f, 0.0f), b2_dynamicBody);
	scene.box(deck, 1.0f, 0.08f, false);
	scene.revolute(pin, deck, scene.body(pin)->GetPosition(), "JointPlatform", 0.0f, 1.0e4f, -30.0f, 0.0f);
	level.image(deck, "textures/objects/machines/moving_platform.png", 0.2f, 1.0f, "Platform" + number + "Image");
	// The dust the deck knocks up as it comes back down onto the way.
	level.particles(deck, "ground_dust.plist", 1.5f, 0.0f, "DustParticles");
	level15Wall(level, "Wall" + number, hinge + 7.8f);
}

/// A post hanging over the way, driven down onto it; its button, to the right, lifts it slowly.
void level15Piston(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& number, float polar)
{
	level15Button(scene, level, "Tentacles" + number + "Button", polar - 3.5f);
	const int base = scene.onSurface("TentaclePiston" + number, "TentaclePiston", level.next("TentaclePiston"),
	                                 polar, 6.0f);
	scene.box(base, 0.1f, 0.1f, true);
	const int rod = scene.part(base, "PistonBody", b2Vec2(0.0f, -2.0f), b2_dynamicBody);
	scene.box(rod, 0.3f, 1.6f, false);
	scene.prismatic(base, rod, b2Vec2(0.0f, -1.0f), "TentaclePistonJoint", 0.0f, 2.35f, 0.8f, 1.0e4f);
	level.skeleton(rod, "Tentacles/skeleton", "Tentacles", 3.2f, 1.5f, "Wait", std::string(), false);
}

/// The sky behind the planet, wide enough that no turn of the zoomed-out view finds its edge.
void level15Sky(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Sky", level.next("Sky"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter2.png", 120.0f, -5.0f, "Sky1");
}

void level15Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.lightArrival(90.0f);
	const int bones = level.thing("Act2Bones", "Act2Bones", 90.0f, 0.8f, 0.8f, true);
	level.skeleton(bones, "Act2Bones/skeleton", "Animation", 1.6f, 4.0f, "Wait");
	level.particles(bones, "bones_shake.plist", 1.0f, 0.0f, "ShakeParticles");
	level.emitter("Act2Crash", 90.0f);
	level15Cliff(level, "StartCliff", 84.0f);
	level.checkPoint("CheckPoint", 93.0f);
}

/// The way of the altars, left of the start, up to the priest.
void level15Altars(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.thing("Gate1CameraPoint", "RadialCameraPoint", 102.0f, 0.2f, 0.2f, true, level15CameraPoint(1));
	level15Headless(scene, level, "Headless1", 100.0f);
	level15Altar(scene, level, "1", 100.0f, true);
	level.checkPoint("CheckPoint", 106.0f);
	level15Button(scene, level, "Gate2Button", 109.5f);
	level15Gate(level, "Gate2", 113.0f);
	level15Headless(scene, level, "Headless2", 116.0f);
	level15LeverPlatform(scene, level, "1", 120.0f);
	level.checkPoint("CheckPoint", 130.0f);
	level15LeverPlatform(scene, level, "2", 144.5f);
	level15Piston(scene, level, "1", 161.0f);
	level15Piston(scene, level, "2", 168.0f);
	// Off the second piston's button the running hero skims the way and lands only by the third
	// altar: a checkpoint is reached by the touch of its plate, so this one waits for him there.
	level.checkPoint("CheckPoint", 178.0f);
	level15Headless(scene, level, "Headless3", 176.0f);
	level15Altar(scene, level, "3", 176.0f, true);
	level.checkPoint("CheckPoint", 182.0f);
	for (int i = 0; i < 3; ++i)
	{
		const int cross = scene.onSurface("Cross" + std::to_string(i + 1), "Cross", level.next("Cross"),
		                                  184.0f + 1.0f * i, 0.6f);
		scene.box(cross, 0.3f, 0.6f, true);
		level.skeleton(cross, "Cross/skeleton", "Cross", 1.2f, 1.4f, "Empty");
	}
	level15Altar(scene, level, "4", 189.0f, false);
	level15Headless(scene, level, "Headless4", 189.0f);
	const float resurrections[] = {100.0f, 116.0f, 176.0f, 189.0f, 201.0f, 204.0f};
	for (int i = 0; i < 6; ++i)
		level.emitter("HeadlessResurrectParticles" + std::to_string(i + 1), resurrections[i]);
	level15Headless(scene, level, "Headless5", 201.0f);
	level15Headless(scene, level, "Headless6", 204.0f);
	level.zone("EnterGateEvent", "EventBody", 207.0f);
	const int priest = scene.onSurface("Priest", "Priest", level.next("Priest"), 213.0f, 1.0f, std::string(),
	                                   b2_dynamicBody);
	scene.body(priest)->SetFixedRotation(true);
	scene.flag(scene.box(priest, 0.4f, 1.0f, false), "Damageable");
	for (const char* part : {"CrookBody", "ArmBody"})
	{
		const int weapon = scene.part(priest, part, b2Vec2(0.0f, 0.0f), b2_kinematicBody);
		scene.flag(scene.box(weapon, 0.2f, 0.2f, true), "DamageFixture");
	}
	level.skeleton(priest, "creatures/Priest/skeleton", "Priest", 2.2f, 2.0f, "Stay", "Priest");
	for (const char* effect : {"PriestHitGroundParticles", "PriestBloodHit", "PriestBloodDead"})
		level.emitter(effect, 213.0f);
	// The wall of the dead grabs whoever touches it until the priest falls.
	const int wall = scene.onSurface("CorpseWall", "CorpseWall", level.next("CorpseWall"), 219.0f, 1.5f);
	scene.flag(scene.box(wall, 0.6f, 1.5f, true), "DamageFixture");
	level.skeleton(wall, "CorpseWall/skeleton", "CorpseWall", 3.0f, 1.5f, "WaitPassive");
}

void level15Church(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int body = level.thing("Church", "Church", 229.0f, 2.0f, 4.0f, true);
	// The door at the church's foot, where the hero stands.
	scene.applicable(scene.box(body, 1.0f, 1.5f, true, std::string(), std::string(), b2Vec2(0.0f, -2.5f)),
	                 kLevel15ActionSpot);
	level.skeleton(body, "scenery/Church/skeleton", "Church", 8.0f, 0.5f, "Wait");
	chapter2ChurchEffects(level, body);
	for (float polar : {225.0f, 232.5f})
	{
		const int crow = level.thing("Crow", "Crow", polar, 0.3f, 0.3f, true, "{\"CowardlyObject\": {\"Radius\": 3}}");
		level.skeleton(crow, "setpieces/Crow/skeleton", "ImageCrow", 0.8f, 2.5f, "Sit", "ImageCrow");
	}
	const int lift = level.thing("SpineLift", "SpineLift", 231.0f, 0.6f, 2.0f, true);
	level.skeleton(lift, "SpineLift/skeleton", "Animation", 4.0f, 2.2f, "Down");
	level.emitter("SpineLiftGroundHit", 231.0f);
	level.lightDeparture(229.0f);
	level15Cliff(level, "EndCliff", 239.0f);
}
} // namespace

bool writeLevel15Scene(const std::string& path)
{
	SceneWriter scene(kLevel15Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level15Sky(scene, level);
	level15Start(scene, level);
	level15Altars(scene, level);
	level15Church(scene, level);
	level.parallax(2);
	// Mist drifts over the ground at the start.
	level.mist(87.0f, 0.9f, 2.5f);
	return scene.write(path);
}
