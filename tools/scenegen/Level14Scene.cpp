// Level 14 ("lvl14.json"), described in metres and degrees round its planet. The hero breaks out
// of the bones at the top. Right (clockwise) lies a short dead end: the zombie sitting before the
// cage, whose door slowly rises to let the three dogs out a minute into the level. Left
// (counter-clockwise) runs the way: a lighter on the ground, the music trigger and the larva's
// dive, the shocker and its lever (the dogs that follow run through it), the dynamite before the
// corpse wall (only its blast gets the hero past the wall), the pit bridge that stands up as a
// wall until the hero holds its button down, a second lighter and the sakura stone that brings
// the raised island bridge down, then the painter whose button turns the left light wall green,
// and the church, whose bells raise the spine lift.
#include "Level14Scene.h"
#include "Level10Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <map>
#include <string>

namespace
{
constexpr float kLevel14Radius = 16.0f;
constexpr float kLevel14Degrees = 3.14159265f / 180.0f;
const char* const kLevel14ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
const char* const kLevel14LarvaParts[] = {"LarvaHead",  "TopMaxilla", "BottomMaxilla", "LarvaNeck",  "LarvaBody1",
                                          "LarvaBody2", "LarvaBody3", "LarvaBody4",    "LarvaBody5", "LarvaTail1",
                                          "LarvaTail2", "LarvaTail3", "LarvaTail4",    "LarvaHeart"};

void level14Cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int cliff = level.thing(name, "Object", polar, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock_graves.png", 8.0f, 1.0f, name + "Image");
}

std::string level14TakesItem(int itemId)
{
	return "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [{\"GUID\": "
	       "\"SpriteInventoryObject_" +
	       std::to_string(itemId) + "\", \"Action\": \"Apply\"}]}}";
}

/// A lighter lying on the ground; returns its id for the object that takes it.
int level14Lighter(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int id = level.next("SpriteInventoryObject");
	const int body = scene.onSurface(name, "SpriteInventoryObject", id, polar, 0.3f,
	                                 "{\"InventoryObject\": {\"InventoryObjectState\": \"InWorld\", "
	                                 "\"TypeName\": \"LIGHTER\"}}");
	scene.box(body, 0.25f, 0.25f, true);
	level.image(body, "textures/items/lighter.png", 0.5f, 2.0f, "Image");
	return id;
}

/// The fixture passes through the planet's ground.
void level14OffTheGround(b2Fixture* fixture)
{
	b2Filter filter = fixture->GetFilterData();
	filter.maskBits = static_cast<uint16>(0xFFFF & ~SceneWriter::kPlanetCategory);
	fixture->SetFilterData(filter);
}

/// A plank hinged on the ground, standing upright; lying down it reaches length metres back
/// toward the start (its local +x), its far end sunk to the ground's curve (its joints lower it
/// 9 degrees past level) so that the hero walks up onto it.
int level14Plank(SceneWriter& scene, int owner, const std::string& typeName, float length)
{
	const int plank = scene.part(owner, typeName, b2Vec2(0.0f, 0.5f * length), b2_dynamicBody);
	b2Body* body = scene.body(plank);
	body->SetTransform(body->GetPosition(), body->GetAngle() + 90.0f * kLevel14Degrees);
	b2Fixture* deck = scene.box(plank, 0.5f * length, 0.1f, false);
	deck->SetFriction(0.8f);
	level14OffTheGround(deck);
	return plank;
}

void level14Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/menu/sky.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	const int bones = level.thing("Act2Bones", "Act2Bones", 90.0f, 0.8f, 0.8f, true);
	level.skeleton(bones, "Act2Bones/skeleton", "Animation", 1.6f, 4.0f, "Wait");
	level.particles(bones, "bones_shake.plist", 1.0f, 0.0f, "ShakeParticles");
	level.emitter("Act2Crash", 90.0f);
	// Toward the dead end, a step from where the hero lands.
	level.checkPoint("CheckPoint", 87.5f);
	level.zone("MusicEvent", "EventBody", 100.0f);
}

/// The larva lies under the ground behind the right cliff and shows itself once when the hero
/// passes its trigger on the way left.
void level14Larva(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("LarvaDiveDown", "EventBody", 103.0f);
	const int larva = scene.onSurface("Larva", "Larva", level.next("Larva"), 56.0f, 1.0f, std::string(), b2_dynamicBody);
	scene.body(larva)->SetFixedRotation(true);
	scene.body(larva)->SetGravityScale(0.0f);
	scene.box(larva, 1.0f, 1.0f, true);
	std::map<std::string, int> parts;
	for (const char* side : {"Left", "Right"})
		for (const char* part : kLevel14LarvaParts)
		{
			const int body = scene.part(larva, std::string(part) + side, b2Vec2(0.0f, 0.0f), b2_kinematicBody);
			scene.box(body, 0.3f, 0.3f, true);
			parts[std::string(part) + side] = body;
		}
	// Where it lies it bites whatever comes; its show here passes over the way without a bite.
	for (int place = 0; place < 2; ++place)
		scene.flag(scene.box(scene.part(larva, "Place", b2Vec2(0.0f, 0.0f)), 0.1f, 0.1f, true), "DamageFixture");
	level.skeleton(larva, "Larva/skeleton", "Larva", 6.0f, 1.8f, "Lie");
	level.larvaEffects(larva, parts);
}

/// A caged dog, facing the cage door. Let out, it hunts the hero wherever he is on the planet (its
/// reach to stand and to bark spans it) and bites from close by.
void level14Dog(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "Dog", level.next("Dog"), polar, 0.45f,
	                                 "{\"Direction\": \"LEFT\", \"Life\": 1, \"MinDistanceToStand\": 60.0, "
	                                 "\"MinDistanceToBark\": 60.0, \"MinDistanceToRunAway\": 0.0, "
	                                 "\"MinDistanceToStartGrowl\": 0.0, \"MinDistanceToBite\": 1.5, "
	                                 "\"WalkSpeed\": 2.0, \"RunSpeed\": 4.5, \"DashSpeed\": 6.0}",
	                                 b2_dynamicBody);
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
	level.particles(body, "blood_drops.plist", 1.0f, 0.0f, "DogBlood");
	level.emitter(name + "BloodHit", polar);
	level.emitter(name + "Parts", polar);
}

void level14Headless(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "Headless", level.next("Headless"), polar, 0.95f,
	                                 "{\"Direction\": \"LEFT\"}", b2_dynamicBody);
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

/// Right of the start: the zombie, and behind him the cage, its door rising a minute into the
/// level to let the dogs out.
void level14DeadEnd(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level14Headless(scene, level, "ImportantHeadless", 84.0f);
	const int door = scene.onSurface("KageDoor", "KageDoor", level.next("KageDoor"), 79.0f, 1.45f,
	                                 "{\"DownSpeed\": -0.045, \"UpSpeed\": 0.7}");
	scene.box(door, 0.1f, 0.1f, true);
	const int leaf = scene.part(door, "DoorBody", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.body(leaf)->SetGravityScale(0.0f);
	scene.box(leaf, 0.15f, 1.4f, false);
	// The rail points down: the door's way "down" its rail lifts the leaf out of the cage's mouth.
	scene.prismatic(door, leaf, b2Vec2(0.0f, -1.0f), "PrismaticMechanismJoint", -2.6f, 0.0f, 0.0f, 1.0e4f);
	level.image(leaf, "textures/objects/machines/door.png", 2.8f, 1.2f, "KageDoorImage");
	level14Dog(scene, level, "CageDog1", 75.0f);
	level14Dog(scene, level, "CageDog2", 70.5f);
	level14Dog(scene, level, "CageDog3", 66.0f);
	level14Cliff(level, "RightCliff", 62.0f);
}

/// The shocker across the way, its lever beyond it.
void level14Shocker(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int shocker = scene.onSurface("Shocker", "Shocker", level.next("Shocker"), 110.0f, 0.6f);
	scene.flag(scene.box(shocker, 1.0f, 0.6f, true), "DamageFixture");
	level.skeleton(shocker, "Shocker/skeleton", "Animation", 1.2f, 1.5f, "Off");
	level.emitter("Sparks", 110.0f);
	const int lever = scene.onSurface("ShockLever", "Lever", level.next("Lever"), 116.0f, 0.5f);
	scene.applicable(scene.box(lever, 0.3f, 0.5f, true), kLevel14ActionSpot);
	level.skeleton(lever, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
}

/// The corpse wall grabs whoever comes near; the dynamite before it, lit, blows it apart.
void level14CorpseWall(SceneWriter& scene, PlanetLevelBuilder& level, int lighter)
{
	const int dynamite = scene.onSurface("Dynamite", "Dynamite2", level.next("Dynamite2"), 122.0f, 0.4f);
	scene.applicable(scene.box(dynamite, 0.3f, 0.4f, true), level14TakesItem(lighter));
	// The blast reaches the wall beside it; it weighs nothing and touches nothing solid.
	const int blast = scene.part(dynamite, "ExplosionBody", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.body(blast)->SetGravityScale(0.0f);
	scene.flag(scene.box(blast, 1.2f, 1.0f, true, std::string(), std::string(), b2Vec2(-0.6f, 0.6f)), "DamageFixture");
	scene.weld(dynamite, blast, "ExplosionJoint");
	level.skeleton(dynamite, "Dynamite/skeleton", "Dynamite", 0.8f, 1.5f, "Wait");
	level.particles(dynamite, "fire_burst.plist", 2.0f, 0.0f, "BoomParticles");
	const int wall = scene.onSurface("CorpseWall", "CorpseWall", level.next("CorpseWall"), 127.0f, 1.5f);
	// The hero's first touch of its reach wakes it; walking on into its middle, he is grabbed.
	scene.flag(scene.box(wall, 0.6f, 1.5f, true), "DamageFixture");
	b2Fixture* corpses = scene.box(wall, 0.3f, 1.5f, true);
	scene.flag(corpses, "DamageFixture");
	scene.flag(corpses, "Damageable");
	level.skeleton(wall, "CorpseWall/skeleton", "CorpseWall", 3.0f, 1.5f, "WaitPassive");
	level.emitter("CorpseBones", 127.0f);
}

/// The pit bridge stands upright across the way and lies down while its button is held; the
/// island bridge stands up from the start and lies down when the sakura stone is lit.
void level14Bridges(SceneWriter& scene, PlanetLevelBuilder& level, int lighter)
{
	level.sunkenButton("BridgeButton", 134.5f);
	const int pit = scene.onSurface("PitBridge", "PitBridge", level.next("PitBridge"), 147.0f, 0.1f);
	scene.box(pit, 0.1f, 0.1f, true);
	const int plank = level14Plank(scene, pit, "BridgeBody", 2.4f);
	// Lowered it lies on the ground; raised it stands.
	scene.revolute(pit, plank, scene.body(pit)->GetPosition(), "PitBridgeJoint", 0.2f, 1.0e4f, -99.0f, 0.0f);
	level.imageAlong(plank, "textures/objects/machines/pit_bridge.png", 0.3f, 2.4f, 1.2f, 1.0f, "PitBridgeImage");
	const int stone = scene.onSurface("SacuraStone", "SacuraStone", level.next("SacuraStone"), 153.0f, 0.4f);
	scene.applicable(scene.box(stone, 0.4f, 0.4f, true), level14TakesItem(lighter));
	level.skeleton(stone, "scenery/SacuraStone/skeleton", "ImageSacuraStone", 0.8f, 1.5f, "Off");
	const int island = scene.onSurface("IslandBridge", "Platform", level.next("Platform"), 166.0f, 0.1f);
	scene.box(island, 0.1f, 0.1f, true);
	const int deck = level14Plank(scene, island, "PlatformBody", 2.4f);
	// Its start lies on the ground, its end stands.
	scene.revolute(island, deck, scene.body(island)->GetPosition(), "JointPlatform", 0.0f, 1.0e4f, -99.0f, 0.0f);
	level.imageAlong(deck, "textures/objects/machines/pit_bridge.png", 0.3f, 2.4f, 1.2f, 1.0f, "IslandBridgeImage");
	// The dust the deck knocks up as it comes back down to the ground.
	level.particles(deck, "ground_dust.plist", 1.5f, 0.0f, "DustParticles");
}

void level14Painter(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int button = scene.onSurface("ButtonPainter", "ButtonCatcher", level.next("ButtonCatcher"), 170.0f, 0.4f);
	scene.applicable(scene.box(button, 0.4f, 0.4f, true), kLevel14ActionSpot);
	level.skeleton(button, "Button/skeleton", "Button", 0.8f, 1.5f, "On");
	const int painter = level.thing("Painter", "Painter", 172.0f, 0.4f, 0.8f, true);
	level.skeleton(painter, "setpieces/Painter/skeleton", "Painter", 1.8f, 1.5f, "Blue");
	const int wall = scene.onSurface("LeftLightWall", "LightWall", level.next("LightWall"), 176.0f, 1.6f);
	scene.box(wall, 0.15f, 1.6f, false, std::string(), "WallFixture");
	level.image(wall, "textures/objects/lights/light_wall.png", 3.2f, 1.3f, "LeftLightWallImage");
}

void level14Church(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int body = level.thing("Church", "Church", 186.0f, 2.0f, 4.0f, true);
	// The door at the church's foot, where the hero stands.
	scene.applicable(scene.box(body, 1.0f, 1.5f, true, std::string(), std::string(), b2Vec2(0.0f, -2.5f)),
	                 kLevel14ActionSpot);
	level.skeleton(body, "scenery/Church/skeleton", "Church", 8.0f, 0.5f, "Wait");
	chapter2ChurchEffects(level, body);
	for (float polar : {182.0f, 190.5f})
	{
		const int crow = level.thing("Crow", "Crow", polar, 0.3f, 0.3f, true, "{\"CowardlyObject\": {\"Radius\": 3}}");
		level.skeleton(crow, "setpieces/Crow/skeleton", "ImageCrow", 0.8f, 2.5f, "Sit", "ImageCrow");
	}
	const int lift = level.thing("SpineLift", "SpineLift", 189.0f, 0.6f, 2.0f, true);
	level.skeleton(lift, "SpineLift/skeleton", "Animation", 4.0f, 2.2f, "Down");
	level.emitter("SpineLiftGroundHit", 189.0f);
	level.lightDeparture(186.0f);
	level14Cliff(level, "EndCliff", 196.0f);
}
} // namespace

bool writeLevel14Scene(const std::string& path)
{
	SceneWriter scene(kLevel14Radius);
	scene.drawnPlanet();
	scene.planetOwnCategory();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level14Start(scene, level);
	const int firstLighter = level14Lighter(scene, level, "Lighter", 94.0f);
	level14Larva(scene, level);
	level14DeadEnd(scene, level);
	level14Shocker(scene, level);
	level14CorpseWall(scene, level, firstLighter);
	const int secondLighter = level14Lighter(scene, level, "SecondLighter", 150.0f);
	level14Bridges(scene, level, secondLighter);
	level14Painter(scene, level);
	level14Church(scene, level);
	level.parallax(2);
	// Mist drifts over the ground at the start.
	level.mist(87.0f, 0.9f, 2.5f);
	return scene.write(path);
}
