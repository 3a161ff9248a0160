// Level 4 ("lvl4.json"), described in metres and degrees round its planet. The hero steps out of
// the light at the top and walks left (anticlockwise): the place of the first mushroom's dialog,
// the crane wheel, the place where the mechanic way begins, the broken pusher with its lever, whose
// piston is the tree house's gate (mended, it lifts the gate), the tree house with its three
// levers and shapes, the tree house's doors, the Other and the lighthouse. Right of the start the
// first sleeping mushroom stands before the first doors, at the edge of the moon's rain; behind
// the doors the moon way begins: the battery, the catcher key, the catcher under the turning moon
// (which carries the sleeping lightning), its button, a checkpoint, the wooden barrier and the
// second sleeping mushroom, which the moon's rain wakes; past it the way runs on round the planet
// to the lighthouse's far side. Logs prop the barrier and go with it; the pusher's flywheel turns
// beside it; a blurred mushroom grows by the first mushroom's dialog.
#include "Level4Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>
#include <string>

namespace
{
constexpr float kRadius = 16.0f;
constexpr float kLevel4ToRadians = 3.14159265f / 180.0f;
const char* const kActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
const char* const kViewPoint = "{\"Radius\": 4, \"Active\": true, \"Order\": 1}";

std::string cameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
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
	// The frame the leaf hangs from, behind it: its beam over the hinge, its posts down into the
	// ground either side of the way (48 x 136 pixels, the beam the top 10 rows).
	constexpr float kFrameTop = 0.2f;
	const float frameBottom = level.groundUnder(frame, 0.0f) - PlanetLevelBuilder::kSupportSunk;
	ScenePicture picture(frame, "textures/objects/supports/door_frame.png", "", kFrameTop - frameBottom, 1.1f,
	                     name + "FrameSupport");
	picture.centre = b2Vec2(0.0f, 0.5f * (kFrameTop + frameBottom));
	scene.picture(picture);
}

void start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter1.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	// Gravity pulls the hero: a mushroom throws only a body so marked.
	scene.flag(scene.player(90.0f), "IsGravityApplicable");
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.checkPoint("CheckPoint", 87.0f);
	// The moon way, right of the start behind doors A.
	level.zone("MoonAchiEventBody", "EventBody", 70.0f);
	doors(scene, level, "DoorsA", 4, 76.0f);
}

b2Vec2 level4Polar(float polar, float radius)
{
	return b2Vec2(radius * std::cos(polar * kLevel4ToRadians), radius * std::sin(polar * kLevel4ToRadians));
}

/// The item set-up of a pick-up lying in the world.
std::string level4Item(const std::string& type)
{
	return "{\"InventoryObject\": {\"TypeName\": \"" + type + "\", \"InventoryObjectState\": \"InWorld\"}}";
}

/// The moon turns on a pivot high over the catcher and passes straight over it at the bottom of
/// its round; the lightning hangs from it a little behind, so that once the moon turns on it
/// passes low over the catcher, within a jump's reach, and then sweeps into the top of the
/// wooden barrier.
void level4Moon(SceneWriter& scene, PlanetLevelBuilder& level, float catcherPolar)
{
	constexpr float kPivotHeight = 7.5f;
	constexpr float kMoonRound = 3.0f;
	constexpr float kBoltReach = 4.2f;
	// Where the moon starts, behind the catcher (about sixteen seconds at its pace), and how far
	// the lightning runs ahead of it (behind, when less than naught).
	constexpr float kMoonBehind = 40.0f;
	constexpr float kBoltAhead = -20.0f;
	const b2Vec2 pivot = level4Polar(catcherPolar, kRadius + kPivotHeight);
	const b2Vec2 down = -level4Polar(catcherPolar, 1.0f);
	const float upright = catcherPolar - 90.0f;
	const b2Rot moonTurn(-kMoonBehind * kLevel4ToRadians);
	const int moon = scene.object("Moon", "Moon", 0, pivot + kMoonRound * b2Mul(moonTurn, down), upright - kMoonBehind,
	                              std::string(), b2_dynamicBody);
	scene.circle(moon, 0.6f, true);
	// Its rain, a narrow column hanging under it: long enough to reach the ground a little past the
	// barrier when the moon has turned on from the catcher, where the second sleeping mushroom is.
	constexpr float kRainHalfLength = 3.1f;
	b2Fixture* rain = scene.box(moon, 0.4f, kRainHalfLength, true, std::string(), "Rain", b2Vec2(0.0f, -kRainHalfLength));
	// Rain weighs nothing: the moon and its lightning turn as they did without it.
	rain->SetDensity(0.0f);
	scene.body(moon)->ResetMassData();
	scene.flag(rain, "DamageFixture");
	level.skeleton(moon, "Moon/skeleton", "Moon", 1.4f, 1.5f, "Fly", std::string(), false);
	const b2Body* moonBody = scene.body(moon);
	const int anchor = scene.part(moon, "Anchor", b2MulT(b2Rot(moonBody->GetAngle()), pivot - moonBody->GetPosition()));
	scene.revolute(anchor, moon, pivot, "JointMoon", 0.0436332f, 100000.0f);

	const b2Rot boltTurn((kBoltAhead - kMoonBehind) * kLevel4ToRadians);
	const int bolt = scene.object("Lightning", "Lightning", 0, pivot + kBoltReach * b2Mul(boltTurn, down),
	                              upright + kBoltAhead - kMoonBehind, std::string(), b2_dynamicBody);
	scene.flag(scene.box(bolt, 0.15f, 0.8f, true), "DamageFixture");
	level.skeleton(bolt, "Lightning/skeleton", "Lightning", 1.6f, 1.6f, "Wait", std::string(), false);
	scene.weld(moon, bolt, "JointLightning");
}

/// The barrier, 4 m of planks across the way. Its two faces a few centimetres apart let a
/// sweeping bolt touch it twice: the first touch makes the sleeping bolt strike, the second is
/// struck.
void level4WoodBarrier(SceneWriter& scene, PlanetLevelBuilder& level, float polar)
{
	const int barrier = scene.onSurface("WoodBarrier", "WoodBarrier", 1, polar, 2.0f);
	scene.flag(scene.box(barrier, 0.3f, 2.0f, false), "Damageable");
	scene.flag(scene.box(barrier, 0.3f, 2.0f, false, std::string(), std::string(), b2Vec2(0.05f, 0.0f)), "Damageable");
	level.image(barrier, "textures/objects/wood_barrier.png", 4.0f, 1.8f, "WoodBarrier");
	// Its break: splinters out of the middle of the planks and a cloud of dust at their foot.
	level.particles(barrier, "wood_splinters.plist", 1.0f, 0.0f, "BreakParticle1");
	level.particles(barrier, "pile_destroy.plist", 1.0f, -1.6f, "BreakParticle2");
	// Logs stacked against its near face: drawn only, they go when the lightning breaks it.
	const struct
	{
		float aside;
		float lift;
	} logs[] = {{1.0f, 0.2f}, {0.9f, 0.55f}};
	for (size_t i = 0; i < sizeof(logs) / sizeof(logs[0]); ++i)
	{
		const float logPolar = polar + logs[i].aside / kRadius * 57.29578f;
		const int stacked = scene.onSurface("BarrierWood" + std::to_string(i + 1), "Wood", level.next("Wood"), logPolar,
		                                    logs[i].lift);
		level.image(stacked, "textures/objects/wood.png", 0.4f, 1.9f, "Wood");
	}
	// The planks land and lie where they fall (the ground never breaks them) until their time is up.
	const char* const planks = "{\"VelocityMinValue\": 3, \"VelocityMaxValue\": 7, \"VelocityMinAngle\": 0, "
	                           "\"VelocityMaxAngle\": 180, \"MinLifeTime\": 3.0, \"MaxLifeTime\": 5.0, "
	                           "\"MinLifeValue\": 0, \"MaxLifeValue\": 0, "
	                           "\"MaxAngularVelocity\": 360, \"PositionMaxDistance\": 1.0}";
	for (int i = 0; i < 2; ++i)
	{
		const int parts = scene.onSurface("WoodBarrierParts" + std::to_string(i + 1), "PhysicsParticles",
		                                  level.next("PhysicsParticles"), polar, 1.0f + 2.0f * static_cast<float>(i),
		                                  planks);
		for (int piece = 0; piece < 3; ++piece)
			level.thrownPiece(parts, b2Vec2(0.0f, 0.3f * static_cast<float>(piece)), 0.3f, 0.08f,
			                  "textures/objects/wood.png", 0.2f, 1.9f, "Plank");
	}
}

/// The moon way: the battery and the catcher key to pick up, the catcher that the battery
/// switches on and its button, the moon and its lightning, and the barrier the lightning breaks.
void level4MoonWay(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int batteryId = level.next("SpineInventoryObject");
	const int battery = scene.onSurface("Battery", "SpineInventoryObject", batteryId, 73.0f, 0.3f,
	                                    level4Item("CATCHER_BATTERY"));
	scene.box(battery, 0.3f, 0.3f, true);
	level.skeleton(battery, "items/Battery/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	const int keyId = level.next("SpriteInventoryObject");
	const int key = scene.onSurface("CatcherKey", "SpriteInventoryObject", keyId, 70.5f, 0.3f, level4Item("CATCHER_KEY"));
	scene.box(key, 0.3f, 0.3f, true);
	level.image(key, "textures/objects/catcher_key.png", 0.35f, 2.0f, "CatcherKeyImage");

	constexpr float kCatcherPolar = 66.0f;
	const int catcher = scene.onSurface("Catcher", "Catcher", 0, kCatcherPolar, 0.5f);
	scene.box(catcher, 0.5f, 0.5f, true);
	// The battery goes in and comes out again; the key only goes in.
	scene.applicable(scene.box(catcher, 0.6f, 1.0f, true),
	                 "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": ["
	                 "{\"GUID\": \"SpineInventoryObject_" + std::to_string(batteryId) + "\", \"Action\": \"All\"}, "
	                 "{\"GUID\": \"SpriteInventoryObject_" + std::to_string(keyId) + "\", \"Action\": \"Apply\"}]}}");
	// Where its overload blasts.
	scene.flag(scene.box(catcher, 0.9f, 0.9f, true), "DamageFixture");
	level.catcherOnPlinth(catcher);
	const int button = scene.onSurface("ButtonCatcher", "ButtonCatcher", 0, 62.5f, 0.4f);
	scene.applicable(scene.box(button, 0.35f, 0.5f, true), kActionSpot);
	level.skeleton(button, "Button/skeleton", "Button", 0.8f, 1.5f, "Off");
	// Past the button, so that the woken lightning does not undo the moon's catch: a lamp hung
	// over the way, reached with a jump.
	const int checkPoint = scene.onSurface("CheckPointCatcher", "CheckPoint", level.next("CheckPoint"), 60.5f, 2.3f);
	scene.box(checkPoint, 0.3f, 0.05f, false);
	// The lamp stands on its plate, which hangs from a chain up out of the view.
	level.imageAlong(checkPoint, "textures/objects/machines/moving_platform.png", 0.1f, 0.1f * 128.0f / 24.0f, 0.3f,
	                 1.0f, "CheckPointCatcherPlate");
	level.skeletonOn(checkPoint, "CheckPoint/skeleton", "CheckPoint0", 0.6f, 1.0f, "Wait", 0.05f);
	level.supportUp(checkPoint, "textures/objects/supports/chain.png", 1.0f, 0.0f, 0.0f, 0.9f,
	                "CheckPointCatcherSupport");
	level4Moon(scene, level, kCatcherPolar);
	level4WoodBarrier(scene, level, 58.0f);
}

/// Both mushrooms sleep and only the active moon's rain wakes them. The second stands just past the
/// wooden barrier, where the rain reaches once the key has let the moon turn on, and woken it
/// throws the hero on along the moon way. The first stands between the start and the first doors,
/// 13 degrees round from the catcher: the rain reaches it only when the moon has come round again,
/// some two minutes after the key, so it wakes for a player who waits for the moon there.
void mushrooms(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("FirstMushroomEventBody", "EventBody", 96.0f);
	level.thing("MushroomRadialPlayerViewPoint", "RadialPlayerViewPoint", 99.0f, 0.2f, 0.2f, true, kViewPoint);
	const char* names[] = {"SleepMushroom", "SleepMushroom2"};
	const float polar[] = {79.0f, 50.0f};
	for (int i = 0; i < 2; ++i)
	{
		const int body = scene.onSurface(names[i], "JumpMushroom", level.next("JumpMushroom"), polar[i], 0.4f);
		// The cap is a one-sided platform: only a landing on it tells the mushroom to throw.
		scene.flag(scene.box(body, 0.5f, 0.4f, false, "OneSidePlatformMainFixture", "Platform"), "IsOneSidePlatform");
		// The stem takes the rain: the sleeping cap meets nothing.
		scene.flag(scene.box(body, 0.25f, 0.4f, true, std::string(), "Stem"), "Damageable");
		level.skeleton(body, "JumpMushroom/skeleton", "JumpMushroom", 1.0f, 1.5f, "Sleep");
	}
}

void treeHouse(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const char* shapes[] = {"Triangle", "Quad", "Pentagon"};
	const char* starts[] = {"3Off", "4Off", "5Off"};
	for (int i = 0; i < 3; ++i)
	{
		const float polar = 117.0f + 4.0f * static_cast<float>(i);
		lever(scene, level, "TreeHouseLever" + std::to_string(i + 1), i, polar);
		const int shape = scene.onSurface(shapes[i], "Lvl4TreehouseLight", i, polar, 3.0f);
		scene.box(shape, 0.3f, 0.3f, true);
		level.skeleton(shape, "Lvl4TreehouseLight/skeleton", "Animation", 0.8f, 1.0f, starts[i], std::string(), false);
	}
}

/// The mechanic way begins with the crane wheel lying on the ground, then the broken pusher and
/// its lever: the pusher's piston is the gate of the tree house, too high to jump, and mended it
/// lifts the gate along its rail high enough to walk under.
void level4Pusher(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int wheelId = level.next("SpriteInventoryObject");
	const int wheel = scene.onSurface("CraneWheel", "SpriteInventoryObject", wheelId, 102.5f, 0.3f,
	                                  level4Item("CRANE_WHEEL"));
	scene.box(wheel, 0.3f, 0.3f, true);
	level.image(wheel, "textures/objects/pusher_wheel.png", 0.5f, 2.0f, "CraneWheelImage");
	level.zone("MechanicAchiEventBody", "EventBody", 104.0f);
	lever(scene, level, "PusherLever", 170, 105.5f);

	const int frame = scene.onSurface("Pusher", "Pusher", 0, 109.0f, 0.6f);
	// The wheel goes in from beside the lever.
	scene.applicable(scene.box(frame, 1.0f, 0.8f, true, std::string(), std::string(), b2Vec2(0.0f, 0.2f)),
	                 "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": ["
	                 "{\"GUID\": \"SpriteInventoryObject_" + std::to_string(wheelId) + "\", \"Action\": \"Apply\"}]}}");
	// The gate stands on the ground, 2.8 m high.
	const int gate = scene.part(frame, "Piston", b2Vec2(0.0f, 0.82f), b2_dynamicBody);
	scene.box(gate, 0.4f, 1.4f, false);
	level.image(gate, "textures/objects/pusher_piston.png", 2.8f, 1.6f, "PistonImage");
	scene.prismatic(frame, gate, b2Vec2(0.0f, 1.0f), "PistonJoint", 0.0f, 2.2f, 1.0f, 1.0e6f);
	level.skeleton(frame, "Pusher/skeleton", "Pusher", 1.2f, 1.5f, "Broken");

	// The pusher's flywheel, beyond its frame: a gear its motor keeps turning on a fixed axle,
	// drawn only (it touches nothing).
	const int flywheel = scene.onSurface("PusherFlywheel", "RevoluteMotors", level.next("RevoluteMotors"), 111.5f,
	                                     1.4f, std::string(), b2_dynamicBody);
	scene.circle(flywheel, 0.6f, true);
	const int axle = scene.part(flywheel, "Axle", b2Vec2(0.0f, 0.0f));
	scene.revolute(axle, flywheel, scene.body(flywheel)->GetPosition(), "JointFlywheel", 1.5f, 1.0e4f);
	level.image(flywheel, "textures/objects/machines/motor_wheel.png", 1.2f, 0.4f, "FlywheelImage");
}

/// A mushroom out of focus where the first mushroom's dialog speaks, nearer than the way: drawn only.
void mushroomBlur(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int mushroom = scene.onSurface("MushroomBlur", "MushroomBlur", level.next("MushroomBlur"), 97.5f, 0.3f);
	level.image(mushroom, "textures/objects/scenery/mushroom.png", 1.1f, 2.6f, "MushroomBlurImage");
}

void lighthouse(SceneWriter& scene, PlanetLevelBuilder& level)
{
	doors(scene, level, "DoorsB", 3, 134.0f);
	// Past the doors the Other waits, and walks on to the lighthouse when the hero comes near.
	level.zone("AnotherEventBody", "EventBody", 136.0f);
	scene.player(139.5f, "Other", 1);
	const int tower = level.thing("Lighthouse", "Lighthouse", 145.0f, 1.0f, 3.2f, true);
	level.skeleton(tower, "setpieces/Lighthouse/skeleton", "Lighthouse", 6.4f, 2.0f, "Working");
	level.lighthouseEffects(tower, -3.0f, PlanetLevelBuilder::kLighthouseLamp);
	level.actionSpot(tower, 145.0f, 3.2f, 142.0f, 0.8f, 1.2f);
	level.thing("LighthouseLightCameraPoint", "RadialCameraPoint", 145.0f, 0.2f, 0.2f, true, cameraPoint(1));
	level.lightDeparture(144.0f);
}
} // namespace

bool writeLevel4Scene(const std::string& path)
{
	SceneWriter scene(kRadius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	start(scene, level);
	level4MoonWay(scene, level);
	mushrooms(scene, level);
	mushroomBlur(scene, level);
	level4Pusher(scene, level);
	treeHouse(scene, level);
	lighthouse(scene, level);
	level.parallax(1);
	return scene.write(path);
}
