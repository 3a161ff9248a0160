// Level 13 ("lvl13.json"), described in metres and degrees round its planet. The hero breaks out
// of the bones at the top and walks right (clockwise): past the music trigger and the small gas
// tube, to the painter and its button, through the left light wall once the painter shows green,
// past the long gas tube to the church, whose bells raise the spine lift. Behind the start, past
// a cliff, stand the dog pile with its three hanged dogs, the dogs with their breakable doors,
// the gate and the other light walls.
#include "Level13Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kLevel13Radius = 16.0f;
const char* const kLevel13ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";

void level13Emitter(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	level.thing(name, "PhysicsParticles", polar, 0.2f, 0.2f, true);
}

std::string level13CameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

void level13Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/menu/sky.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	const int bones = level.thing("Act2Bones", "Act2Bones", 90.0f, 0.8f, 0.8f, true);
	level.skeleton(bones, "Act2Bones/skeleton", "Animation", 1.6f, 4.0f, "Wait");
	level13Emitter(level, "Act2Crash", 90.0f);
	const int checkPoint = level.thing("CheckPoint", "CheckPoint", 87.0f, 0.3f, 0.6f, true);
	level.skeleton(checkPoint, "CheckPoint/skeleton", "CheckPoint0", 1.4f, 1.0f, "Wait");
	const int cliff = level.thing("StartCliff", "Object", 100.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock.png", 8.0f, 1.0f, "StartCliffImage");
	level.zone("MusicEventBody", "EventBody", 84.0f);
}

/// A gas tube standing by the way: its body, the spawn point of its wheel and its gas.
int level13Tube(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, const std::string& type,
                const std::string& skeleton, float polar, const std::string& extraBody, const std::string& look)
{
	const int body = scene.onSurface(name, type, level.next(type), polar, 0.6f);
	scene.applicable(scene.box(body, 0.5f, 0.6f, true, "Main"), kLevel13ActionSpot);
	const int spawn = scene.part(body, "SpawnBody", b2Vec2(0.0f, 1.5f));
	scene.box(spawn, 0.1f, 0.1f, true);
	const int gas = scene.part(body, "GasParticle", b2Vec2(0.0f, 1.0f));
	scene.box(gas, 0.1f, 0.1f, true);
	if (!extraBody.empty())
		scene.box(scene.part(body, extraBody, b2Vec2(0.0f, 0.5f)), 0.2f, 0.2f, true);
	level.skeleton(body, skeleton, "GasTube", 1.8f, 1.5f, look);
	return body;
}

void level13Painter(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int painter = level.thing("Painter", "Painter", 74.0f, 0.4f, 0.8f, true);
	level.skeleton(painter, "setpieces/Painter/skeleton", "Painter", 1.8f, 1.5f, "White");
	const int button = scene.onSurface("ButtonPainter", "ButtonCatcher", level.next("ButtonCatcher"), 72.0f, 0.4f);
	scene.applicable(scene.box(button, 0.4f, 0.4f, true), kLevel13ActionSpot);
	level.skeleton(button, "Button/skeleton", "Button", 0.8f, 1.5f, "On");
	// The left wall stands across the way; the others are out of it (the right one behind the
	// start, the upper ones above the heads).
	const std::pair<const char*, std::pair<float, float>> walls[] = {{"LeftLightWall", {69.0f, 0.0f}},
	                                                                 {"RightLightWall", {108.0f, 0.0f}},
	                                                                 {"Up1LightWall", {66.0f, 5.0f}},
	                                                                 {"Up2LightWall", {62.0f, 5.0f}}};
	for (const auto& wall : walls)
	{
		const int body = scene.onSurface(wall.first, "LightWall", level.next("LightWall"), wall.second.first,
		                                 wall.second.second + 1.6f);
		scene.box(body, 0.15f, 1.6f, false, std::string(), "WallFixture");
	}
}

void level13HangedDog(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int hook = scene.onSurface(name, "RopeDeadDog", level.next("RopeDeadDog"), polar, 6.0f);
	scene.box(hook, 0.1f, 0.1f, true);
	const int dog = scene.part(hook, "DeadDogBody", b2Vec2(0.0f, -2.0f), b2_dynamicBody);
	scene.box(dog, 0.5f, 0.25f, true);
	scene.revolute(hook, dog, scene.body(hook)->GetPosition(), "DogRopeJointToCut");
}

void level13Dog(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "Dog", level.next("Dog"), polar, 0.45f, std::string(), b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = scene.box(body, 0.6f, 0.4f, false, "Main");
	main->SetFriction(0.0f);
	scene.flag(main, "Damageable");
	for (const char* jaw : {"LeftMaxilla", "RightMaxilla"})
	{
		// Dynamic and weightless: the dog places its jaws every step.
		const int part = scene.part(body, jaw, b2Vec2(0.0f, 0.2f), b2_dynamicBody);
		scene.body(part)->SetGravityScale(0.0f);
		scene.flag(scene.box(part, 0.3f, 0.15f, true, jaw), "DamageFixture");
	}
	level.skeleton(body, "creatures/Dog/skeleton", "Dog", 1.0f, 2.0f, "Stay", "Dog");
	level13Emitter(level, name + "BloodHit", polar);
	level13Emitter(level, name + "Parts", polar);
}

void level13Door(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int door = scene.onSurface(name, "BreakableDoor", level.next("BreakableDoor"), polar, 1.2f);
	scene.flag(scene.box(door, 0.2f, 1.2f, false, "Main"), "Damageable");
	const int piece = scene.part(door, "BreakBody", b2Vec2(0.0f, 0.6f), b2_dynamicBody);
	scene.box(piece, 0.15f, 0.3f, true);
	level.image(door, "textures/objects/machines/door.png", 2.4f, 1.2f, "BreakableDoor");
	level13Emitter(level, name + "Particles", polar);
}

/// Behind the cliff: the dog pile over its hanged dogs, the dogs at their doors, the gate.
void level13BehindTheCliff(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int base = scene.onSurface("DogPile", "DogPile", level.next("DogPile"), 112.0f, 2.2f, std::string(),
	                                 b2_dynamicBody);
	scene.box(base, 0.3f, 2.0f, false);
	const int foot = scene.part(base, "PileBase", b2Vec2(0.0f, -2.0f));
	scene.box(foot, 0.2f, 0.2f, true);
	const b2Vec2 hinge = scene.body(foot)->GetPosition();
	scene.revolute(foot, base, hinge, "DogPileJoint", 0.0f, 1.0e4f, -90.0f, 0.0f);
	level13HangedDog(scene, level, "RopeToCut1", 116.0f);
	level13HangedDog(scene, level, "RopeToCut2", 118.0f);
	level13HangedDog(scene, level, "RopeToCut3", 120.0f);
	level13Door(scene, level, "FirstBreakableDoor", 126.0f);
	level13Dog(scene, level, "Dog1", 130.0f);
	level13Door(scene, level, "SecondBreakableDoor", 136.0f);
	level13Dog(scene, level, "Dog2", 142.0f);
	const int gate = level.thing("Gate", "Gate", 148.0f, 0.3f, 1.6f, false);
	level.skeleton(gate, "GateBack/skeleton", "ImageGateBack", 3.2f, 0.5f, "Closed");
	level.skeleton(gate, "GateForward/skeleton", "ImageGateForward", 3.2f, 3.0f, "Closed");
	const int wall = level.thing("BackCliff", "Object", 152.0f, 0.8f, 4.0f, false);
	level.image(wall, "textures/menu/rock.png", 8.0f, 1.0f, "BackCliffImage");
}

void level13Church(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int body = level.thing("Church", "Church", 40.0f, 2.0f, 4.0f, true);
	// The door at the church's foot, where the hero stands.
	scene.applicable(scene.box(body, 1.0f, 1.5f, true, std::string(), std::string(), b2Vec2(0.0f, -2.5f)),
	                 kLevel13ActionSpot);
	level.skeleton(body, "scenery/Church/skeleton", "Church", 8.0f, 0.5f, "Wait");
	level.thing("ChurchCameraPoint", "RadialCameraPoint", 40.0f, 0.2f, 0.2f, true, level13CameraPoint(2));
	for (float polar : {36.0f, 43.5f})
	{
		const int crow = level.thing("Crow", "Crow", polar, 0.3f, 0.3f, true, "{\"CowardlyObject\": {\"Radius\": 3}}");
		level.skeleton(crow, "setpieces/Crow/skeleton", "ImageCrow", 0.8f, 2.5f, "Sit", "ImageCrow");
	}
	const int lift = level.thing("SpineLift", "SpineLift", 37.0f, 0.6f, 2.0f, true);
	level.skeleton(lift, "SpineLift/skeleton", "Animation", 4.0f, 2.2f, "Down");
	level13Emitter(level, "SpineLiftGroundHit", 37.0f);
	level.lightDeparture(40.0f);
	const int cliff = level.thing("EndCliff", "Object", 30.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock.png", 8.0f, 1.0f, "EndCliffImage");
}
} // namespace

bool writeLevel13Scene(const std::string& path)
{
	SceneWriter scene(kLevel13Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level13Start(scene, level);
	level13Tube(scene, level, "GasTube1", "GasTube", "GasTube/skeleton", 80.0f, std::string(), "Vaping");
	level13Emitter(level, "GasTubeExplosion", 80.0f);
	level13Painter(scene, level);
	level13Tube(scene, level, "LongGasTube", "LongGasTube", "LongGasTube/skeleton", 56.0f, "BombBody", "VapingEmpty");
	level13Emitter(level, "LongGasTubeExplosion", 56.0f);
	level13BehindTheCliff(scene, level);
	level13Church(scene, level);
	return scene.write(path);
}
