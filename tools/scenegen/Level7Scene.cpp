// Level 7 ("lvl7.json"), described in metres and degrees round its planet. The hero steps out of
// the light at the top; the battery cabinet stands beside the start and four catchers with
// their buttons stand round the upper half, under the moon that circles the planet on its orbit
// joint. Two rocks close the arena, and the right-hand one stands far enough out that the hero the
// falling moon throws lands beyond the reach of its last blow. A row of spikes guards the foot of
// the left-hand rock until the moon's fall lays them down. Grass grows between the catchers; the
// Other waits unseen until the ending.
#include "Level7Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <box2d/box2d.h>

#include <cmath>

#include <string>

namespace
{
constexpr float kLevel7Radius = 16.0f;
// Low enough that the underside of the moon's drawn disc hangs within a jumping hero's reach.
constexpr float kLevel7Orbit = 22.7f;
const char* const kLevel7ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";

std::string level7CameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1.6, \"ScaleTime\": 1.5}";
}

/// The interaction set-up of a place that takes the battery and gives it back.
std::string level7BatterySocket(const std::string& batteryKey, bool holdsIt)
{
	return "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [{\"GUID\": \"" +
	       batteryKey + "\", \"Action\": \"All\", \"IsUsed\": " + (holdsIt ? "true" : "false") + "}]}}";
}

b2Vec2 level7Polar(float degrees, float radius)
{
	const float radians = degrees * b2_pi / 180.0f;
	return b2Vec2(radius * std::cos(radians), radius * std::sin(radians));
}

void level7Cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	// Low enough for the moon's core to pass over on its orbit, and still out of the hero's jump.
	const int rock = level.thing(name, "Object", polar, 0.8f, 1.7f, false);
	level.image(rock, "textures/menu/rock.png", 3.4f, 1.0f, name + "Image");
}

/// A particle file on the body, silent until the object that owns it fires or restarts it.
void level7Particles(SceneWriter& scene, int body, const std::string& file, float height, const std::string& name)
{
	ScenePicture particles(body, "", file, height, 4.0f, name);
	particles.typeName = "Particles";
	particles.startAnimation = "Off";
	scene.picture(particles);
}

/// An emitter the script moves and fires, showing one effect each time it bursts.
void level7Emitter(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar,
                   const std::string& effect, float height)
{
	level7Particles(scene, level.thing(name, "PhysicsParticles", polar, 0.2f, 0.2f, true), effect, height,
	                name + "Effect");
}

std::string level7Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter1.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.checkPoint("CheckPoint", 88.0f);

	// The battery sits in its cabinet right of the start.
	const int batteryId = level.next("SpineInventoryObject");
	const std::string batteryKey = "SpineInventoryObject_" + std::to_string(batteryId);
	const int battery = scene.onSurface("Battery", "SpineInventoryObject", batteryId, 84.0f, 0.6f,
	                                    "{\"InventoryObject\": {\"TypeName\": \"BATTERY\", \"InventoryObjectState\": "
	                                    "\"InWorld\"}}");
	scene.box(battery, 0.2f, 0.3f, true);
	level.skeleton(battery, "items/Battery/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	const int factory = scene.onSurface("BatteryFactory", "BatteryFactory", 0, 84.0f, 0.9f);
	scene.applicable(scene.box(factory, 0.6f, 0.8f, true), kLevel7ActionSpot);
	scene.applicable(scene.box(factory, 0.7f, 0.9f, true), level7BatterySocket(batteryKey, true));
	scene.box(scene.part(factory, "BatteryPlace", b2Vec2(0.0f, 0.0f)), 0.2f, 0.3f, true);
	level.skeleton(factory, "BatteryFactory/skeleton", "BatteryFactory", 1.8f, 1.5f, "Clpsed");
	return batteryKey;
}

/// A catcher and, a few steps on, its button with the same object id.
void level7Catcher(SceneWriter& scene, PlanetLevelBuilder& level, int id, float polar, float buttonPolar,
                   const std::string& batteryKey)
{
	const int catcher = scene.onSurface("Catcher", "Catcher", id, polar, 0.6f);
	// Narrow enough that the hero at the button beside it does not reach it with the battery,
	// nor its blast the hero who pressed the button.
	b2Fixture* socket = scene.box(catcher, 0.5f, 0.6f, true);
	scene.applicable(socket, level7BatterySocket(batteryKey, false));
	scene.flag(socket, "DamageFixture");
	level.skeleton(catcher, "Catcher/skeleton", "Catcher", 1.6f, 1.5f, "Off");
	const int button = scene.onSurface("CatcherButton" + std::to_string(id), "ButtonCatcher", id, buttonPolar, 0.5f);
	scene.applicable(scene.box(button, 0.3f, 0.5f, true), kLevel7ActionSpot);
	level.skeleton(button, "Button/skeleton", "Button", 1.0f, 1.5f, "Off");
}

void level7Grass(SceneWriter& scene, PlanetLevelBuilder& level, float polar)
{
	const int grass = scene.onSurface("Grass", "AnimatedGrass", level.next("AnimatedGrass"), polar, 0.3f);
	scene.box(grass, 0.6f, 0.3f, true);
	level.skeleton(grass, "scenery/AnimatedGrass/skeleton", "grass", 0.8f, 0.8f, "grass1Wait");
}

/// A spike that its command list raises at the start and keeps up for the whole fight, so a
/// checkpoint finds it where a continue puts it back; the moon's fall lays it down.
void level7Spike(SceneWriter& scene, PlanetLevelBuilder& level, float polar)
{
	const int id = level.next("Spike");
	const int spike = scene.onSurface("Spike" + std::to_string(id), "Spike", id, polar, 0.4f,
	                                  "{\"InitState\": \"Command\", \"Commands\": [{\"Up\": 0.5, \"UpDelay\": 3600, "
	                                  "\"Down\": 0.5, \"DownDelay\": 0}]}");
	scene.box(spike, 0.4f, 0.4f, true);
	const int blade = scene.part(spike, "SpikeBody", b2Vec2(0.0f, 0.0f), b2_kinematicBody);
	scene.flag(scene.box(blade, 0.3f, 0.5f, true, "Blade"), "DamageFixture");
	level.skeleton(spike, "Spike/skeleton", "Spike", 1.2f, 1.2f, "MoveUp");
}

/// The moon on its orbit: an anchor at the planet's centre, the moon on a revolute motor, and
/// the two arm bodies the moon carries along its finger bones.
void level7Moon(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const b2Vec2 at = level7Polar(180.0f, kLevel7Orbit);
	const int moon = scene.object("BossMoon", "BossMoon", 0, at, 90.0f, std::string(), b2_dynamicBody);
	// A solid core, so that the falling moon comes to rest on the ground, and over it a sensor
	// the size of the drawn disc that strikes: the hero's movement stops him short of anything
	// solid overhead, so only a sensor can reach him. The states decide when a touch of the disc
	// hurts (the catcher blow) and when it does not.
	scene.circle(moon, 3.0f, false);
	scene.flag(scene.circle(moon, 3.9f, true), "DamageFixture");
	// The anchor at the planet's centre; the planet's pull on the moon goes through the hinge.
	const int anchor = scene.part(moon, "Anchor", scene.body(moon)->GetLocalPoint(b2Vec2(0.0f, 0.0f)));
	scene.circle(anchor, 0.5f, true);
	for (const char* arm : {"ArmLeft", "ArmRight"})
	{
		const int body = scene.part(moon, arm, b2Vec2(0.0f, 0.0f), b2_kinematicBody);
		scene.flag(scene.box(body, 0.6f, 0.6f, true), "DamageFixture");
	}
	scene.revolute(anchor, moon, b2Vec2(0.0f, 0.0f), "JointBossMoon", 0.12f, 1.0e6f);
	level.skeleton(moon, "BossMoon/skeleton", "BossMoon", 8.0f, 3.0f, "Sleep", std::string(), false);
	level.thing("BossMoonCameraPoint", "RadialCameraPoint", 90.0f, 0.2f, 0.2f, true, level7CameraPoint(1));
	level.thing("BossViewPoint", "RadialPlayerViewPoint", 90.0f, 0.2f, 0.2f, true,
	            "{\"Radius\": 30, \"Active\": true, \"Order\": 1}");

	const int comet =
	    scene.object("BossMoonComet", "BossMoonComet", 0, level7Polar(90.0f, 30.0f), 0.0f, std::string(), b2_dynamicBody);
	scene.flag(scene.box(comet, 0.3f, 0.3f, true, std::string(), "MainFixture"), "DamageFixture");
	level.image(comet, "textures/objects/boss_moon_comet.png", 1.2f, 3.5f, "Image");
	level7Particles(scene, comet, "boss_moon_comet_trail.plist", 1.5f, "BossCometParticles");
	const int boom =
	    scene.object("BossMoonCometBoom", "BossMoonCometBoom", 0, level7Polar(270.0f, 8.0f), 0.0f);
	scene.flag(scene.circle(boom, 2.0f, true), "DamageFixture");
	level7Emitter(scene, level, "CometBoomParticles", 90.0f, "boss_moon_comet_blast.plist", 4.0f);
	level7Emitter(scene, level, "CatcherParticles", 90.0f, "fire_burst.plist", 3.0f);
}
} // namespace

bool writeLevel7Scene(const std::string& path)
{
	SceneWriter scene(kLevel7Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	const std::string batteryKey = level7Start(scene, level);
	level7Catcher(scene, level, 1, 100.0f, 104.0f, batteryKey);
	level7Catcher(scene, level, 2, 75.0f, 71.0f, batteryKey);
	level7Catcher(scene, level, 3, 120.0f, 124.0f, batteryKey);
	level7Catcher(scene, level, 4, 60.0f, 56.0f, batteryKey);
	for (float polar : {94.0f, 80.0f, 110.0f, 66.0f})
		level7Grass(scene, level, polar);
	// Clear of the way the fight goes, but in the slide of a hero a comet throws down near them;
	// Spike0 stands nearest the rock.
	for (float polar : {142.0f, 141.0f, 140.0f, 139.0f})
		level7Spike(scene, level, polar);
	level7Cliff(level, "CliffRight", 12.0f);
	level7Cliff(level, "CliffLeft", 146.0f);
	level7Moon(scene, level);
	// The Other comes into the world only at the end, beside the hero.
	const int other = scene.player(130.0f, "Other", 1);
	// The puff of smoke it steps out of.
	level7Particles(scene, other, "smoke_poof.plist", 3.0f, "OtherPoofParticles");
	level.parallax(1);
	level.stars();
	// The checkpoint's lamp shines with a lens flare.
	level.checkPointLight("CheckPointLight", 88.0f);
	// The ending takes the hero away beside the Other; placed last, so the bodies
	// before it keep their order.
	level.lightDeparture(130.0f);
	return scene.write(path);
}
