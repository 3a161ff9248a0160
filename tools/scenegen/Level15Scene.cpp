// Level 15 ("lvl15.json"), described in metres and degrees round its planet. The hero breaks out
// of the bones at the top. To the right (clockwise) the way leads to the church, whose bells
// raise the spine lift. To the left, through the gates, lie the altars: the first altar with its
// guillotine and gate, the button gate, the levers and their swinging platforms, the tentacle
// pistons on their buttons, the third altar, the fourth altar with its three crosses, and the
// priest's yard behind its entrance trigger and the corpse wall; six headless walk among them.
#include "Level15Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kLevel15Radius = 20.0f;
const char* const kLevel15ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";

void level15Emitter(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	level.thing(name, "PhysicsParticles", polar, 0.2f, 0.2f, true);
}

void level15Cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int cliff = level.thing(name, "Object", polar, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock.png", 8.0f, 1.0f, name + "Image");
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
		level15Emitter(level, name + effect, polar);
}

/// A plate on a short rail that sinks under the one who stands on it.
void level15Button(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int frame = scene.onSurface(name, "PrismaticButton", level.next("PrismaticButton"), polar, -0.13f);
	scene.box(frame, 0.6f, 0.05f, true);
	const int plate = scene.part(frame, "ButtonBody", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(plate, 0.6f, 0.06f, true);
	scene.prismatic(frame, plate, b2Vec2(0.0f, 1.0f), "ButtonJoint", 0.0f, 0.15f, 0.5f, 6.0f);
	level.image(plate, "textures/objects/machines/moving_platform.png", 0.2f, 1.0f, name + "Image");
}

/// An altar, its guillotine above it and the gate it opens (no guillotine for the fourth).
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
	level15Gate(level, "Gate" + number, polar - 4.0f);
}

void level15LeverPlatform(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& number, float polar)
{
	const int lever = scene.onSurface("Lever" + number, "Lever", level.next("Lever"), polar, 0.5f);
	scene.applicable(scene.box(lever, 0.3f, 0.5f, true), kLevel15ActionSpot);
	level.skeleton(lever, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
	const int hinge = scene.onSurface("Platform" + number, "Platform", level.next("Platform"),
	                                  polar - 3.0f, 0.5f, "{\"Speed\": 2.0}");
	scene.box(hinge, 0.1f, 0.1f, true);
	const int deck = scene.part(hinge, "PlatformBody", b2Vec2(1.5f, 0.0f), b2_dynamicBody);
	scene.box(deck, 1.5f, 0.1f, true);
	scene.revolute(hinge, deck, scene.body(hinge)->GetPosition(), "JointPlatform", 0.0f, 1.0e4f, -45.0f, 0.0f);
	level.image(deck, "textures/objects/machines/moving_platform.png", 0.2f, 1.0f, "Platform" + number + "Image");
}

void level15Piston(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& number, float polar)
{
	level15Button(scene, level, "Tentacles" + number + "Button", polar);
	const int base = scene.onSurface("TentaclePiston" + number, "TentaclePiston", level.next("TentaclePiston"),
	                                 polar - 2.5f, 0.1f);
	scene.box(base, 0.1f, 0.1f, true);
	const int rod = scene.part(base, "PistonBody", b2Vec2(0.0f, 0.5f), b2_dynamicBody);
	scene.box(rod, 0.3f, 0.5f, true);
	scene.prismatic(base, rod, b2Vec2(0.0f, 1.0f), "TentaclePistonJoint", 0.0f, 1.5f, 0.5f, 1.0e4f);
	level.skeleton(rod, "Tentacles/skeleton", "Tentacles", 1.2f, 1.5f, "Wait", std::string(), false);
}

void level15Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	scene.player(90.0f);
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.lightArrival(90.0f);
	const int bones = level.thing("Act2Bones", "Act2Bones", 90.0f, 0.8f, 0.8f, true);
	level.skeleton(bones, "Act2Bones/skeleton", "Animation", 1.6f, 4.0f, "Wait");
	level15Emitter(level, "Act2Crash", 90.0f);
	const int checkPoint = level.thing("CheckPoint", "CheckPoint", 93.0f, 0.3f, 0.6f, true);
	level.skeleton(checkPoint, "CheckPoint/skeleton", "CheckPoint0", 1.4f, 1.0f, "Wait");
}

/// The altars' side, to the left of the start.
void level15Altars(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.thing("Gate1CameraPoint", "RadialCameraPoint", 104.0f, 0.2f, 0.2f, true, level15CameraPoint(1));
	level15Headless(scene, level, "Headless1", 97.0f);
	level15Altar(scene, level, "1", 100.0f, true);
	level15Headless(scene, level, "Headless2", 108.0f);
	level15Button(scene, level, "Gate2Button", 110.0f);
	level15Gate(level, "Gate2", 113.0f);
	level15Headless(scene, level, "Headless3", 117.0f);
	level15LeverPlatform(scene, level, "1", 121.0f);
	level15LeverPlatform(scene, level, "2", 128.0f);
	level15Piston(scene, level, "1", 135.0f);
	level15Piston(scene, level, "2", 140.0f);
	level15Altar(scene, level, "3", 146.0f, true);
	level15Altar(scene, level, "4", 156.0f, false);
	for (int i = 0; i < 3; ++i)
	{
		const int cross = scene.onSurface("Cross" + std::to_string(i + 1), "Cross", level.next("Cross"),
		                                  154.0f - 1.0f * i, 0.6f);
		scene.box(cross, 0.3f, 0.6f, true);
		level.skeleton(cross, "Cross/skeleton", "Cross", 1.2f, 1.4f, "Empty");
	}
	for (int i = 0; i < 6; ++i)
		level15Emitter(level, "HeadlessResurrectParticles" + std::to_string(i + 1), 97.0f + 10.0f * i);
	level15Headless(scene, level, "Headless4", 162.0f);
	level15Headless(scene, level, "Headless5", 166.0f);
	level15Headless(scene, level, "Headless6", 170.0f);
	level.zone("EnterGateEvent", "EventBody", 174.0f);
	const int priest = scene.onSurface("Priest", "Priest", level.next("Priest"), 180.0f, 1.0f, std::string(),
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
		level15Emitter(level, effect, 180.0f);
	const int wall = scene.onSurface("CorpseWall", "CorpseWall", level.next("CorpseWall"), 186.0f, 1.5f);
	scene.box(wall, 0.6f, 1.5f, true);
	level.skeleton(wall, "CorpseWall/skeleton", "CorpseWall", 3.0f, 1.5f, "WaitPassive");
	level15Cliff(level, "FarCliff", 190.0f);
}

void level15Church(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int body = level.thing("Church", "Church", 60.0f, 2.0f, 4.0f, true);
	// The door at the church's foot, where the hero stands.
	scene.applicable(scene.box(body, 1.0f, 1.5f, true, std::string(), std::string(), b2Vec2(0.0f, -2.5f)),
	                 kLevel15ActionSpot);
	level.skeleton(body, "scenery/Church/skeleton", "Church", 8.0f, 0.5f, "Wait");
	for (float polar : {56.0f, 63.5f})
	{
		const int crow = level.thing("Crow", "Crow", polar, 0.3f, 0.3f, true, "{\"CowardlyObject\": {\"Radius\": 3}}");
		level.skeleton(crow, "setpieces/Crow/skeleton", "ImageCrow", 0.8f, 2.5f, "Sit", "ImageCrow");
	}
	const int lift = level.thing("SpineLift", "SpineLift", 58.0f, 0.6f, 2.0f, true);
	level.skeleton(lift, "SpineLift/skeleton", "Animation", 4.0f, 2.2f, "Down");
	level15Emitter(level, "SpineLiftGroundHit", 58.0f);
	level.lightDeparture(60.0f);
	level15Cliff(level, "EndCliff", 50.0f);
}
} // namespace

bool writeLevel15Scene(const std::string& path)
{
	SceneWriter scene(kLevel15Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level15Start(scene, level);
	level15Altars(scene, level);
	level15Church(scene, level);
	return scene.write(path);
}
