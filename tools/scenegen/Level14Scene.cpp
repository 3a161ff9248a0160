// Level 14 ("lvl14.json"), described in metres and degrees round its planet. The hero breaks out
// of the bones at the top and walks right (clockwise): past the music trigger and the larva's
// dive, to the painter, whose button turns it from blue round to green to open the left light
// wall, on to the church, whose bells raise the spine lift. Behind the start, past a cliff, lie
// the cage with its three dogs and its door, the zombie, the corpse wall, the shocker and its
// lever, the pit bridge on its button, the dynamite, and the island bridge with its sakura stone.
#include "Level14Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kLevel14Radius = 16.0f;
const char* const kLevel14ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
const char* const kLevel14LarvaParts[] = {"LarvaHead",  "TopMaxilla", "BottomMaxilla", "LarvaNeck",  "LarvaBody1",
                                          "LarvaBody2", "LarvaBody3", "LarvaBody4",    "LarvaBody5", "LarvaTail1",
                                          "LarvaTail2", "LarvaTail3", "LarvaTail4",    "LarvaHeart"};

void level14Emitter(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	level.thing(name, "PhysicsParticles", polar, 0.2f, 0.2f, true);
}

void level14Cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int cliff = level.thing(name, "Object", polar, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock.png", 8.0f, 1.0f, name + "Image");
}

void level14Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/menu/sky.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	const int bones = level.thing("Act2Bones", "Act2Bones", 90.0f, 0.8f, 0.8f, true);
	level.skeleton(bones, "Act2Bones/skeleton", "Animation", 1.6f, 4.0f, "Wait");
	level14Emitter(level, "Act2Crash", 90.0f);
	const int checkPoint = level.thing("CheckPoint", "CheckPoint", 87.0f, 0.3f, 0.6f, true);
	level.skeleton(checkPoint, "CheckPoint/skeleton", "CheckPoint0", 1.4f, 1.0f, "Wait");
	level14Cliff(level, "StartCliff", 100.0f);
	level.zone("MusicEvent", "EventBody", 84.0f);
}

/// The larva lies under the ground by the way and shows itself once when the hero passes.
void level14Larva(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("LarvaDiveDown", "EventBody", 80.0f);
	const int larva = scene.onSurface("Larva", "Larva", level.next("Larva"), 76.0f, 1.0f, std::string(), b2_dynamicBody);
	scene.body(larva)->SetFixedRotation(true);
	scene.body(larva)->SetGravityScale(0.0f);
	scene.box(larva, 1.0f, 1.0f, true);
	for (const char* side : {"Left", "Right"})
		for (const char* part : kLevel14LarvaParts)
		{
			const int body = scene.part(larva, std::string(part) + side, b2Vec2(0.0f, 0.0f), b2_kinematicBody);
			scene.box(body, 0.3f, 0.3f, true);
		}
	for (float polar : {72.0f, 78.0f})
	{
		const int place = scene.part(larva, "Place", b2Vec2(0.0f, 0.0f));
		(void)polar;
		scene.box(place, 0.1f, 0.1f, true);
	}
	level.skeleton(larva, "Larva/skeleton", "Larva", 6.0f, 1.8f, "Lie");
}

void level14Painter(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int painter = level.thing("Painter", "Painter", 70.0f, 0.4f, 0.8f, true);
	level.skeleton(painter, "setpieces/Painter/skeleton", "Painter", 1.8f, 1.5f, "Blue");
	const int button = scene.onSurface("ButtonPainter", "ButtonCatcher", level.next("ButtonCatcher"), 68.0f, 0.4f);
	scene.applicable(scene.box(button, 0.4f, 0.4f, true), kLevel14ActionSpot);
	level.skeleton(button, "Button/skeleton", "Button", 0.8f, 1.5f, "On");
	const int wall = scene.onSurface("LeftLightWall", "LightWall", level.next("LightWall"), 65.0f, 1.6f);
	scene.box(wall, 0.15f, 1.6f, false, std::string(), "WallFixture");
}

void level14Dog(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "Dog", level.next("Dog"), polar, 0.45f, std::string(), b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = scene.box(body, 0.6f, 0.4f, false, "Main");
	main->SetFriction(0.0f);
	scene.flag(main, "Damageable");
	for (const char* jaw : {"LeftMaxilla", "RightMaxilla"})
	{
		const int part = scene.part(body, jaw, b2Vec2(0.0f, 0.2f), b2_dynamicBody);
		scene.body(part)->SetGravityScale(0.0f);
		scene.flag(scene.box(part, 0.3f, 0.15f, true, jaw), "DamageFixture");
	}
	level.skeleton(body, "creatures/Dog/skeleton", "Dog", 1.0f, 2.0f, "Stay", "Dog");
	level14Emitter(level, name + "BloodHit", polar);
	level14Emitter(level, name + "Parts", polar);
}

void level14Headless(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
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
		level14Emitter(level, name + effect, polar);
}

/// A plate on a short rail that sinks under the one who stands on it.
void level14Button(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int frame = scene.onSurface(name, "PrismaticButton", level.next("PrismaticButton"), polar, -0.13f);
	scene.box(frame, 0.6f, 0.05f, true);
	const int plate = scene.part(frame, "ButtonBody", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(plate, 0.6f, 0.06f, true);
	scene.prismatic(frame, plate, b2Vec2(0.0f, 1.0f), "ButtonJoint", 0.0f, 0.15f, 0.5f, 6.0f);
	level.image(plate, "textures/objects/machines/moving_platform.png", 0.2f, 1.0f, name + "Image");
}

/// Behind the cliff: the cage, the zombie, the corpse wall and the machines.
void level14BehindTheCliff(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level14Dog(scene, level, "CageDog1", 104.0f);
	level14Dog(scene, level, "CageDog2", 106.0f);
	level14Dog(scene, level, "CageDog3", 108.0f);
	// The cage door slides down its rail from the start, slowly: the dogs are let out about
	// a minute into the level.
	const int door = scene.onSurface("KageDoor", "KageDoor", level.next("KageDoor"), 110.0f, 4.0f,
	                                 "{\"DownSpeed\": -0.04, \"UpSpeed\": 0.7}");
	scene.box(door, 0.1f, 0.1f, true);
	const int leaf = scene.part(door, "DoorBody", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(leaf, 0.15f, 1.5f, true);
	scene.prismatic(door, leaf, b2Vec2(0.0f, 1.0f), "PrismaticMechanismJoint", -2.5f, 0.0f, 0.0f, 1.0e4f);
	level.image(leaf, "textures/objects/machines/door.png", 3.0f, 1.2f, "KageDoorImage");
	level14Headless(scene, level, "ImportantHeadless", 116.0f);
	const int wall = scene.onSurface("CorpseWall", "CorpseWall", level.next("CorpseWall"), 122.0f, 1.5f);
	scene.box(wall, 0.6f, 1.5f, true);
	level.skeleton(wall, "CorpseWall/skeleton", "CorpseWall", 3.0f, 1.5f, "WaitPassive");
	level14Emitter(level, "CorpseBones", 122.0f);
	const int lever = scene.onSurface("ShockLever", "Lever", level.next("Lever"), 126.0f, 0.5f);
	scene.applicable(scene.box(lever, 0.3f, 0.5f, true), kLevel14ActionSpot);
	level.skeleton(lever, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
	const int shocker = scene.onSurface("Shocker", "Shocker", level.next("Shocker"), 129.0f, 0.6f);
	scene.box(shocker, 0.4f, 0.6f, true);
	level.skeleton(shocker, "Shocker/skeleton", "Animation", 1.2f, 1.5f, "Off");
	level14Emitter(level, "Sparks", 129.0f);
	level14Button(scene, level, "BridgeButton", 133.0f);
	const int pit = scene.onSurface("PitBridge", "PitBridge", level.next("PitBridge"), 137.0f, 0.3f, "{\"Speed\": 1.0}");
	scene.box(pit, 0.1f, 0.1f, true);
	const int plank = scene.part(pit, "BridgeBody", b2Vec2(1.0f, 0.0f), b2_dynamicBody);
	scene.box(plank, 1.0f, 0.1f, true);
	scene.revolute(pit, plank, scene.body(pit)->GetPosition(), "PitBridgeJoint", 0.0f, 1.0e4f, -60.0f, 0.0f);
	level.image(plank, "textures/objects/machines/moving_platform.png", 0.2f, 1.0f, "PitBridgeImage");
	const int dynamite = scene.onSurface("Dynamite", "Dynamite2", level.next("Dynamite2"), 141.0f, 0.4f);
	scene.box(dynamite, 0.3f, 0.4f, true);
	scene.box(scene.part(dynamite, "ExplosionBody", b2Vec2(0.0f, 0.0f)), 0.2f, 0.2f, true);
	level.skeleton(dynamite, "Dynamite/skeleton", "Dynamite", 0.8f, 1.5f, "Wait");
	const int stone = scene.onSurface("SacuraStone", "SacuraStone", level.next("SacuraStone"), 145.0f, 0.4f);
	scene.box(stone, 0.4f, 0.4f, true);
	level.skeleton(stone, "scenery/SacuraStone/skeleton", "ImageSacuraStone", 0.8f, 1.5f, "Off");
	const int island = scene.onSurface("IslandBridge", "Platform", level.next("Platform"), 149.0f, 0.5f,
	                                   "{\"Speed\": 2.0}");
	scene.box(island, 0.1f, 0.1f, true);
	const int deck = scene.part(island, "PlatformBody", b2Vec2(1.5f, 0.0f), b2_dynamicBody);
	scene.box(deck, 1.5f, 0.1f, true);
	scene.revolute(island, deck, scene.body(island)->GetPosition(), "JointPlatform", 0.0f, 1.0e4f, -45.0f, 0.0f);
	level.image(deck, "textures/objects/machines/moving_platform.png", 0.2f, 1.0f, "IslandBridgeImage");
	level14Cliff(level, "BackCliff", 153.0f);
}

void level14Church(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int body = level.thing("Church", "Church", 40.0f, 2.0f, 4.0f, true);
	// The door at the church's foot, where the hero stands.
	scene.applicable(scene.box(body, 1.0f, 1.5f, true, std::string(), std::string(), b2Vec2(0.0f, -2.5f)),
	                 kLevel14ActionSpot);
	level.skeleton(body, "scenery/Church/skeleton", "Church", 8.0f, 0.5f, "Wait");
	for (float polar : {36.0f, 43.5f})
	{
		const int crow = level.thing("Crow", "Crow", polar, 0.3f, 0.3f, true, "{\"CowardlyObject\": {\"Radius\": 3}}");
		level.skeleton(crow, "setpieces/Crow/skeleton", "ImageCrow", 0.8f, 2.5f, "Sit", "ImageCrow");
	}
	const int lift = level.thing("SpineLift", "SpineLift", 37.0f, 0.6f, 2.0f, true);
	level.skeleton(lift, "SpineLift/skeleton", "Animation", 4.0f, 2.2f, "Down");
	level14Emitter(level, "SpineLiftGroundHit", 37.0f);
	level.lightDeparture(40.0f);
	level14Cliff(level, "EndCliff", 30.0f);
}
} // namespace

bool writeLevel14Scene(const std::string& path)
{
	SceneWriter scene(kLevel14Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level14Start(scene, level);
	level14Larva(scene, level);
	level14Painter(scene, level);
	level14BehindTheCliff(scene, level);
	level14Church(scene, level);
	return scene.write(path);
}
