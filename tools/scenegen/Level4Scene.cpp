// Level 4 ("lvl4.json"), described in metres and degrees round its planet. The hero steps out of
// the light at the top and walks left (anticlockwise): the first jump mushroom, the place where
// the mechanic way begins, the tree house with its three levers and shapes, the broken pusher
// with its lever, the tree house's doors, the Other and the lighthouse. Right of the start the
// moon way begins behind the first doors; cliffs close the way round at both ends.
#include "Level4Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kRadius = 16.0f;
const char* const kActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
const char* const kViewPoint = "{\"Radius\": 4, \"Active\": true, \"Order\": 1}";

std::string cameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

void cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int rock = level.thing(name, "Object", polar, 0.8f, 4.0f, false);
	level.image(rock, "textures/menu/rock.png", 8.0f, 1.0f, name + "Image");
}

/// A lever the player throws with the Action, with the object id given.
int lever(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, int id, float polar)
{
	const int body = scene.onSurface(name, "Lever", id, polar, 0.5f);
	scene.applicable(scene.box(body, 0.3f, 0.5f, true), kActionSpot);
	level.skeleton(body, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
	return body;
}

/// Doors hinged on their frame: the motor swings the leaf up (open) or down across the way
/// (closed), between the hinge's limits.
void doors(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, int id, float polar)
{
	const int frame = scene.onSurface(name, "Doors", id, polar, 3.0f);
	scene.box(frame, 0.1f, 0.1f, true);
	const int leaf = scene.part(frame, "DoorBody", b2Vec2(0.0f, -1.5f), b2_dynamicBody);
	scene.box(leaf, 0.15f, 1.4f, false);
	scene.revolute(frame, leaf, scene.body(frame)->GetPosition(), "JointDoors", 1.0f, 1.0e4f, -100.0f, 0.0f);
	level.image(leaf, "textures/objects/machines/door.png", 2.8f, 1.2f, name + "Image");
}

void start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/menu/sky.png", 90.0f, -5.0f, "Sky1");
	level.thing("PlayerAppearing", "Object", 90.0f, 0.2f, 0.2f, true);
	scene.player(90.0f);
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	const int checkPoint = level.thing("CheckPoint", "CheckPoint", 87.0f, 0.3f, 0.6f, true);
	level.skeleton(checkPoint, "CheckPoint/skeleton", "CheckPoint0", 1.4f, 1.0f, "Wait");
	// The moon way, right of the start behind doors A.
	level.zone("MoonAchiEventBody", "EventBody", 70.0f);
	doors(scene, level, "DoorsA", 4, 76.0f);
	cliff(level, "MoonCliff", 62.0f);
}

void mushrooms(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("FirstMushroomEventBody", "EventBody", 96.0f);
	level.thing("MushroomRadialPlayerViewPoint", "RadialPlayerViewPoint", 99.0f, 0.2f, 0.2f, true, kViewPoint);
	const char* names[] = {"SleepMushroom", "SleepMushroom2"};
	const float polar[] = {100.0f, 129.0f};
	for (int i = 0; i < 2; ++i)
	{
		const int body = scene.onSurface(names[i], "JumpMushroom", level.next("JumpMushroom"), polar[i], 0.4f);
		scene.box(body, 0.5f, 0.4f, false, std::string(), "Platform");
		level.skeleton(body, "JumpMushroom/skeleton", "JumpMushroom", 1.0f, 1.5f, "Sleep");
	}
}

void treeHouse(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("MechanicAchiEventBody", "EventBody", 104.0f);
	const char* shapes[] = {"Triangle", "Quad", "Pentagon"};
	const char* starts[] = {"3Off", "4Off", "5Off"};
	for (int i = 0; i < 3; ++i)
	{
		const float polar = 108.0f + 5.0f * static_cast<float>(i);
		lever(scene, level, "TreeHouseLever" + std::to_string(i + 1), i, polar);
		const int shape = scene.onSurface(shapes[i], "Lvl4TreehouseLight", i, polar, 3.0f);
		scene.box(shape, 0.3f, 0.3f, true);
		level.skeleton(shape, "Lvl4TreehouseLight/skeleton", "Animation", 0.8f, 1.0f, starts[i], std::string(), false);
	}
}

/// The broken pusher: a frame and a piston on a rail that its motor drives, and its lever.
void pusher(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int frame = scene.onSurface("Pusher", "Pusher", 0, 124.0f, 0.6f);
	scene.box(frame, 0.6f, 0.6f, true);
	const int piston = scene.part(frame, "Piston", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(piston, 0.5f, 0.3f, true);
	scene.prismatic(frame, piston, b2Vec2(1.0f, 0.0f), "PistonJoint", 0.0f, 2.0f, 1.0f, 500.0f);
	level.skeleton(frame, "Pusher/skeleton", "Pusher", 1.2f, 1.5f, "Broken");
	lever(scene, level, "PusherLever", 170, 127.0f);
}

void lighthouse(SceneWriter& scene, PlanetLevelBuilder& level)
{
	doors(scene, level, "DoorsB", 3, 134.0f);
	// Past the doors the Other waits, and walks on to the lighthouse when the hero comes near.
	level.zone("AnotherEventBody", "EventBody", 136.0f);
	scene.player(139.5f, "Other", 1);
	const int tower = level.thing("Lighthouse", "Lighthouse", 145.0f, 1.0f, 3.2f, true);
	level.skeleton(tower, "setpieces/Lighthouse/skeleton", "Lighthouse", 6.4f, 2.0f, "Working");
	level.actionSpot(tower, 145.0f, 3.2f, 142.0f, 0.8f, 1.2f);
	level.thing("LighthouseLightCameraPoint", "RadialCameraPoint", 145.0f, 0.2f, 0.2f, true, cameraPoint(1));
	level.thing("PlayerDisappearing", "Object", 144.0f, 0.2f, 0.2f, true);
	cliff(level, "Cliff", 157.0f);
}
} // namespace

bool writeLevel4Scene(const std::string& path)
{
	SceneWriter scene(kRadius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	start(scene, level);
	mushrooms(scene, level);
	treeHouse(scene, level);
	pusher(scene, level);
	lighthouse(scene, level);
	return scene.write(path);
}
