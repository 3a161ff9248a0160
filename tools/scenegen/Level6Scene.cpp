// Level 6 ("lvl6.json"), described in metres and degrees round its planet. The hero steps out of
// the light at the top. Right of the start (clockwise) stands the power yard: the electro station
// with the elevator and its lever, the saws on their rails with the saw battery place and the slow
// lever. Left (anticlockwise) lie the swinging platform with its lever, the dark mountain with its
// lanterns and the cave battery place, the test box beside the breakable box, and the lighthouse.
// Cliffs close the way round at both ends.
#include "Level6Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kLevel6Radius = 16.0f;
const char* const kLevel6ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";

std::string level6CameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

void level6Cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int rock = level.thing(name, "Object", polar, 0.8f, 4.0f, false);
	level.image(rock, "textures/menu/rock.png", 8.0f, 1.0f, name + "Image");
}

void level6Lever(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "Lever", level.next("Lever"), polar, 0.5f);
	scene.applicable(scene.box(body, 0.3f, 0.5f, true), kLevel6ActionSpot);
	level.skeleton(body, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
}

/// A battery place the player takes the battery from and puts it back in, and the slot that
/// shows the battery sitting in it.
void level6BatteryPlace(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& prefix, float polar)
{
	const int place = level.thing(prefix + "BatteryPlace", "BatteryPlace", polar, 0.3f, 0.3f, true);
	scene.applicable(scene.box(place, 0.4f, 0.5f, true), kLevel6ActionSpot);
	const int slot = level.thing(prefix + "SlotBattery", "SlotBattery", polar, 0.2f, 0.3f, true);
	level.image(slot, "textures/objects/scenery/lantern.png", 0.5f, 1.6f, prefix + "SlotBatteryImage");
}

void level6Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/menu/sky.png", 90.0f, -5.0f, "Sky1");
	level.thing("PlayerAppearing", "Object", 90.0f, 0.2f, 0.2f, true);
	scene.player(90.0f);
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	const int checkPoint = level.thing("CheckPoint", "CheckPoint", 93.0f, 0.3f, 0.6f, true);
	level.skeleton(checkPoint, "CheckPoint/skeleton", "CheckPoint0", 1.4f, 1.0f, "Wait");
}

/// Right of the start: the station, the elevator and the saws.
void level6PowerYard(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int station = level.thing("ElectroStation", "ElectroStation", 85.0f, 0.6f, 0.8f, true);
	scene.applicable(scene.box(station, 0.7f, 0.9f, true), kLevel6ActionSpot);
	level.skeleton(station, "ElectroStation/skeleton", "ElectroStation", 1.6f, 1.5f, "Battery0");
	level6Lever(scene, level, "ElevatorLever", 82.0f);
	// The elevator: a cabin floor that rides a rail straight up from the ground.
	const int elevator = level.thing("Elevator", "Elevator", 78.0f, 0.2f, 0.2f, true);
	const int floor = scene.part(elevator, "ElevatorPlatform", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(floor, 1.2f, 0.15f, true);
	scene.prismatic(elevator, floor, b2Vec2(0.0f, 1.0f), "ElevatorPlatformJoint", 0.0f, 6.0f, 0.0f, 5000.0f);
	level.image(floor, "textures/objects/machines/elevator_platform.png", 0.3f, 1.3f, "ElevatorImage");
	level6BatteryPlace(scene, level, "Saw", 74.0f);
	level6Lever(scene, level, "SlowSpeedSawLever", 72.0f);
	for (int i = 0; i < 2; ++i)
	{
		const float polar = 67.0f - 4.0f * static_cast<float>(i);
		const int platform = level.thing("SawPlatform", "SawPlatform", polar, 1.5f, 0.1f, true);
		level.image(platform, "textures/objects/machines/saw_rail.png", 0.3f, 1.2f, "SawRailImage" + std::to_string(i));
		const int hub = scene.onSurface("SawMotor", "SawMotor", level.next("SawMotor"), polar, 0.5f, std::string(),
		                                b2_dynamicBody);
		scene.box(hub, 0.2f, 0.2f, true);
		const int rail = scene.part(hub, "SawRail", b2Vec2(0.0f, 0.0f));
		scene.prismatic(rail, hub, b2Vec2(1.0f, 0.0f), "SawJoint", -1.0f, 1.0f, 0.0f, 1.0e4f);
		const int blade = scene.part(hub, "SawBlade", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
		scene.circle(blade, 0.4f, true);
		scene.revolute(hub, blade, scene.body(hub)->GetPosition(), "SawMotorJoint", -10.0f, 1.0e4f);
		level.image(blade, "textures/objects/machines/saw.png", 0.8f, 1.3f, "SawImage" + std::to_string(i));
	}
	level6Cliff(level, "YardCliff", 58.0f);
}

/// Left of the start: the platform, the mountain, the boxes and the lighthouse.
void level6Way(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level6Lever(scene, level, "PlatformLever", 100.0f);
	const int platform = level.thing("Platform", "Platform", 104.0f, 0.2f, 0.2f, true);
	const int deck = scene.part(platform, "PlatformDeck", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(deck, 1.5f, 0.1f, true);
	scene.revolute(platform, deck, scene.body(platform)->GetPosition(), "JointPlatform", 0.0f, 1.0e4f, -60.0f, 0.0f);
	level.image(deck, "textures/objects/machines/moving_platform.png", 0.3f, 1.3f, "PlatformImage");
	const int darkness = level.thing("MountainDarkness", "MountainDarkness", 115.0f, 3.0f, 3.0f, true);
	level.image(darkness, "textures/objects/scenery/hill.png", 6.0f, 3.0f, "MountainDarknessImage");
	for (int i = 0; i < 2; ++i)
	{
		const int lantern = scene.onSurface("LanternLight", "LanternLight", level.next("LanternLight"),
		                                    111.0f + 8.0f * static_cast<float>(i), 2.0f, "{\"State\": \"On\"}");
		scene.box(lantern, 0.2f, 0.2f, true);
		level.skeleton(lantern, "LanternLight/skeleton", "LanternLight", 0.6f, 2.5f, "On", std::string(), false);
	}
	level6BatteryPlace(scene, level, "Cave", 122.0f);
	const int testBox = level.thing("TestBox", "Object", 127.0f, 0.4f, 0.4f, true);
	level.image(testBox, "textures/objects/draggable_box.png", 0.8f, 1.2f, "TestBoxImage");
	const int breakable = level.thing("BreacableBox", "BreacableBox", 130.0f, 0.4f, 0.4f, true);
	level.image(breakable, "textures/objects/wood.png", 0.8f, 1.2f, "BreacableBoxImage");
	const int tower = level.thing("Lighthouse", "Lighthouse", 145.0f, 1.0f, 3.2f, true);
	level.skeleton(tower, "setpieces/Lighthouse/skeleton", "Lighthouse", 6.4f, 2.0f, "Working");
	level.actionSpot(tower, 145.0f, 3.2f, 142.0f, 0.8f, 1.2f);
	level.thing("LighthouseLightCameraPoint", "RadialCameraPoint", 145.0f, 0.2f, 0.2f, true, level6CameraPoint(1));
	level.thing("PlayerDisappearing", "Object", 144.0f, 0.2f, 0.2f, true);
	level6Cliff(level, "Cliff", 157.0f);
}
} // namespace

bool writeLevel6Scene(const std::string& path)
{
	SceneWriter scene(kLevel6Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level6Start(scene, level);
	level6PowerYard(scene, level);
	level6Way(scene, level);
	return scene.write(path);
}
