// Level 2 ("lvl2.json"), described in metres and degrees round its planet. The hero falls out of
// the light at the top and walks right (clockwise), the way the level unfolds: the battery, the
// checkpoint, the telescope and the broken crane; the battery-driven lift, the dynamite and its
// plunger, socket and place in front of the tower; the tower's two walls, which only a blast opens
// (the plunger's charge, or the dynamite held to the candle by the wall); past them the Other's
// visit and his lever, the box and the working lighthouse that ends the level. Cliffs close the
// way round behind the start and behind the lighthouse.
#include "Level2Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <cmath>
#include <string>

namespace
{
constexpr float kRadius = 14.0f;

std::string cameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

const char* const kLevel2ViewPoint = "{\"Radius\": 3, \"Active\": true, \"Order\": 1}";

/// The item set-up of a pick-up lying in the world.
std::string level2Item(const std::string& type)
{
	return "{\"InventoryObject\": {\"TypeName\": \"" + type + "\", \"InventoryObjectState\": \"InWorld\"}}";
}

/// The interaction set-up of a place that takes one item and gives it back.
std::string level2Takes(const std::string& itemKey)
{
	return "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [{\"GUID\": \"" +
	       itemKey + "\", \"Action\": \"All\"}]}}";
}

/// The battery in its socket, shown by the slot over it.
void level2Slot(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int slot = scene.onSurface(name, "SlotBattery", level.next("SlotBattery"), polar, 0.35f);
	scene.box(slot, 0.15f, 0.2f, true);
	level.skeleton(slot, "items/Battery/skeleton", "Animation", 0.5f, 1.2f, "Lie", std::string(), false);
}

// About half a second's fall, over when the light's dust comes.
constexpr float kArrivalHeight = 3.0f;
constexpr float kArrivalPolar = 89.8f;

void start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter1.png", 80.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	// The light holds him this high over the ground, so that he falls in; he lands a hair right
	// of the light's middle, where the way has always been measured from.
	const float arrival = kArrivalPolar * 3.14159265f / 180.0f;
	scene.playerAt((scene.planetRadius() + kArrivalHeight) * b2Vec2(std::cos(arrival), std::sin(arrival)));
	level.playerEffects();
	const int checkPoint = level.checkPoint("CheckPoint", 93.0f);
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	const int lantern = level.thing("LanternLight", "LanternLight", 95.0f, 0.1f, 1.2f, true);
	level.skeleton(lantern, "LanternLight/skeleton", "LanternLight", 2.4f, 0.4f, "Off");
	// The checkpoint's own lamp beside it, dark until the checkpoint is reached: it shows the
	// level kept, and a continue finds it lit.
	const int lampId = level.next("LanternLight");
	const int lamp = scene.onSurface("CheckPointLanternLight", "LanternLight", lampId, 92.0f, 1.2f);
	scene.box(lamp, 0.1f, 1.2f, true);
	level.skeleton(lamp, "LanternLight/skeleton", "LanternLight", 2.4f, 0.4f, "Off");
	scene.text(checkPoint, "CustomProperty",
	           "{\"ActionInfo\": {\"Objects\": [{\"ObjectGUID\": \"LanternLight_" + std::to_string(lampId) + "\"}]}}");
	const int cliff = level.thing("StartCliff", "Object", 110.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock.png", 8.0f, 1.0f, "StartCliffImage");
}

/// The battery a few steps right of the start: the crane, the lift and the dynamite all take it.
/// Returns its object id.
int level2Battery(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int id = level.next("SpineInventoryObject");
	const int cell = scene.onSurface("Battery", "SpineInventoryObject", id, 86.0f, 0.3f, level2Item("CRANE_BATTERY"));
	scene.box(cell, 0.3f, 0.3f, true);
	level.skeleton(cell, "items/Battery/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	return id;
}

/// The crane's lost wheel, lying behind the start off the way: with it and the battery the crane
/// lifts its block again. Returns its object id.
int level2CraneWheel(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int id = level.next("SpriteInventoryObject");
	const int wheel = scene.onSurface("CraneWheel", "SpriteInventoryObject", id, 98.0f, 0.3f, level2Item("CRANE_WHEEL"));
	scene.box(wheel, 0.3f, 0.3f, true);
	level.image(wheel, "textures/objects/pusher_wheel.png", 0.5f, 2.0f, "CraneWheelImage");
	return id;
}

/// The checkpoint, the telescope, and the broken crane that takes the battery and gives it back;
/// it lifts only with its wheel in place too.
void way(SceneWriter& scene, PlanetLevelBuilder& level, int batteryId, int wheelId)
{
	level.zone("CheckpointEventBody", "EventBody", 86.0f);
	// The store counts the telescopes looked through by their ids over the whole game, and level
	// 1's holds the first.
	level.next("Telescope");
	const int telescope = level.thing("Telescope", "Telescope", 80.5f, 0.3f, 0.7f, true);
	level.image(telescope, "textures/objects/telescope.png", 1.4f, 1.5f, "TelescopeImage");
	scene.applicable(scene.box(telescope, 0.6f, 0.8f, true), "{\"InteractionObject\": {\"Type\": \"Action\"}}");
	// Where the view flies while the hero looks through it: up and out over the planet.
	scene.onSurface("TelescopeCameraPoint", "SmoothCameraPoint", level.next("SmoothCameraPoint"), 80.5f, 9.0f,
	                "{\"Active\": false, \"PositionTime\": 3.0, \"RotationTime\": 3.0, \"Scale\": 0.7, "
	                "\"ScaleTime\": 3.0}");
	level.zone("CraneEventBody", "EventBody", 74.5f);
	const int crane = scene.onSurface("BrokenCrane", "Crane", level.next("Crane"), 72.5f, 1.5f,
	                                  "{\"State\": \"BROKEN\", \"UpSpeed\": 1, \"DownSpeed\": -2}");
	scene.box(crane, 0.3f, 1.5f, true);
	level.skeleton(crane, "Crane/skeleton", "Crane", 3.0f, 1.2f, "Broken");
	// The block hangs on its rail over the lift's deck, out of its way; the battery goes in at the
	// crane's foot.
	const int block = scene.part(crane, "Block", b2Vec2(0.9f, 0.6f), b2_dynamicBody);
	scene.box(block, 0.4f, 0.3f, true);
	scene.prismatic(crane, block, b2Vec2(0.0f, 1.0f), "PrismaticJoint", 0.0f, 1.2f, 0.0f, 300.0f);
	// Dust where the block crashes down, sparks where it strikes the top of its rail.
	level.particles(block, "ground_dust.plist", 1.0f, -0.3f, "DustParticles");
	level.particles(block, "spark_burst.plist", 1.0f, 0.3f, "ElectricSparks");
	const int socket = scene.part(crane, "BatteryPlace", b2Vec2(-0.6f, -1.1f));
	scene.applicable(scene.box(socket, 0.4f, 0.5f, true),
	                 "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": ["
	                 "{\"GUID\": \"SpineInventoryObject_" + std::to_string(batteryId) + "\", \"Action\": \"All\"}, "
	                 "{\"GUID\": \"SpriteInventoryObject_" + std::to_string(wheelId) + "\", \"Action\": \"Apply\"}]}}");
	// Where the wheel sits on the tower; a sensor, so whatever filter the crane gives it, it
	// stops nobody.
	scene.box(crane, 0.3f, 0.3f, true, std::string(), "Wheel", b2Vec2(0.8f, 0.1f));
}

/// The lift: a platform over the hero's head on a motorised rail, raised while its socket holds
/// the battery and lowered when the battery comes out.
void level2Lift(SceneWriter& scene, PlanetLevelBuilder& level, int batteryId)
{
	const int base = scene.onSurface("PlatformPrismaticMotors", "PrismaticMotorsPlatform", 0, 69.5f, 2.4f);
	scene.box(base, 0.9f, 0.3f, true, std::string(), "PlatformBoxSensor");
	const int deck = scene.part(base, "PlatformBody", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(deck, 0.9f, 0.1f, false);
	scene.prismatic(base, deck, b2Vec2(0.0f, 1.0f), "PrismaticMotor", 0.0f, 2.0f, 1.0f, 5000.0f);
	level.image(deck, "textures/objects/machines/elevator_platform.png", 0.3f, 1.4f, "LiftDeck");
	const int socket = level.thing("BatteryPlace", "BatteryPlace", 69.5f, 0.3f, 0.3f, true);
	scene.applicable(scene.box(socket, 0.4f, 0.6f, true), level2Takes("SpineInventoryObject_" + std::to_string(batteryId)));
	level2Slot(scene, level, "SlotBattery", 69.5f);
}

/// The charge before the tower: the dynamite lying out, the plunger the hero pushes, the socket
/// for the battery that wires it, the place for the dynamite, and the unseen blast in the tower
/// that throws what lies round it. Returns the dynamite's object id.
int dynamite(SceneWriter& scene, PlanetLevelBuilder& level, int batteryId)
{
	const int dynamiteId = level.next("SpineInventoryObject");
	const int stick = scene.onSurface("Dynamite", "SpineInventoryObject", dynamiteId, 66.0f, 0.3f,
	                                  level2Item("DYNAMITE_BRICK"));
	// Acted on as it is picked up: the view drawn to it lets go.
	scene.applicable(scene.box(stick, 0.25f, 0.3f, true), "{\"InteractionObject\": {\"Type\": \"Action\"}}");
	level.skeleton(stick, "items/Dynamite/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	level.thing("RadialPlayerViewPointDynamite", "RadialPlayerViewPoint", 66.0f, 0.2f, 0.2f, true, kLevel2ViewPoint);
	const int switcher = level.thing("DynamiteSwitcher", "DynamiteSwitcher", 61.5f, 0.3f, 0.4f, true);
	level.skeleton(switcher, "DynamiteSwitcher/skeleton", "DynamiteSwitcher", 0.8f, 1.5f, "Wait");
	const int push = level.thing("DynamiteActionEventBody", "ActionEventBody", 61.5f, 0.3f, 0.5f, true);
	scene.applicable(scene.box(push, 0.3f, 0.5f, true), "{\"InteractionObject\": {\"Type\": \"Action\"}}");
	const int socket = level.thing("DynamiteBatteryPlace", "BatteryPlace", 58.0f, 0.3f, 0.3f, true);
	scene.applicable(scene.box(socket, 0.4f, 0.6f, true),
	                 level2Takes("SpineInventoryObject_" + std::to_string(batteryId)));
	level2Slot(scene, level, "DynamiteSlotBattery", 58.0f);
	const int place = level.thing("DynamitePlace", "DynamitePlace", 55.0f, 0.4f, 0.3f, true);
	level.image(place, "textures/menu/rock.png", 0.6f, 1.0f, "DynamitePlace");
	level.image(place, "textures/objects/draggable_box.png", 0.4f, 1.1f, "Dynamite");
	level.particles(place, "spark_burst.plist", 1.0f, 0.3f, "ElectricSparks");
	// Where the blast throws the bricks from: the charge itself.
	scene.part(place, "Explosion", b2Vec2(0.0f, 0.3f));
	// The dynamite is given to its place, and taken back, at this spot.
	const int spot = level.thing("DynamitePlaceActionEventBody", "ActionEventBody", 55.0f, 0.3f, 0.5f, true);
	scene.applicable(scene.box(spot, 0.4f, 0.6f, true),
	                 level2Takes("SpineInventoryObject_" + std::to_string(dynamiteId)));
	// The bricks land and lie where they fall (the ground never breaks them) until their time is up.
	const int burst = scene.onSurface("DynamiteParticles", "PhysicsParticles", level.next("PhysicsParticles"), 55.0f,
	                                  0.5f, "{\"VelocityMinValue\": 3, \"VelocityMaxValue\": 8, \"VelocityMinAngle\": 0, "
	                                        "\"VelocityMaxAngle\": 180, \"MinLifeTime\": 3.0, \"MaxLifeTime\": 5.0, "
	                                        "\"MinLifeValue\": 0, \"MaxLifeValue\": 0}");
	for (int piece = 0; piece < 4; ++piece)
		level.thrownPiece(burst, b2Vec2(0.0f, 0.2f * static_cast<float>(piece)), 0.12f, 0.08f, "textures/menu/rock.png",
		                  0.16f, 1.9f, "Brick");
	level.thing("BoomPlace", "BoomPlace", 45.0f, 0.2f, 0.2f, true, "{\"Radius\": 3, \"ForceValue\": 400}");
	level.thing("BricksCameraPoint", "RadialCameraPoint", 46.0f, 0.2f, 0.2f, true, cameraPoint(1));
	return dynamiteId;
}

/// The tower across the way: two walls too high to jump that only a blast opens.
void tower(PlanetLevelBuilder& level)
{
	for (const auto& [name, polar] : {std::pair<const char*, float>{"TowerWallLeft", 48.0f}, {"TowerWallRight", 42.0f}})
	{
		const int wall = level.thing(name, "Object", polar, 0.4f, 2.5f, false);
		level.image(wall, "textures/menu/rock.png", 5.0f, 1.0f, std::string(name) + "Image");
	}
}

/// Four candles; the one by the tower wall ("CandleExplosion") takes the dynamite held to it and
/// lights a fuse there, whose blast opens the walls. The blast stays in its crater.
void candles(SceneWriter& scene, PlanetLevelBuilder& level, int dynamiteId)
{
	const std::pair<const char*, float> places[] = {
	    {"CandleExplosion", 51.5f}, {"Candle", 88.0f}, {"Candle", 68.0f}, {"Candle", 30.0f}};
	for (int i = 0; i < 4; ++i)
	{
		const int candle = scene.onSurface(places[i].first, "Candle", 78 + i, places[i].second, 0.4f, "{\"State\": \"On\"}");
		b2Fixture* flame = scene.box(candle, 0.2f, 0.4f, true);
		if (i == 0)
			scene.applicable(flame, "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": "
			                        "[{\"GUID\": \"SpineInventoryObject_" + std::to_string(dynamiteId) +
			                            "\", \"Action\": \"Apply\"}]}}");
		level.skeleton(candle, "Candle/skeleton", "Candle", 0.8f, 2.0f, "Candle1", "ImageCandle");
	}
	const int blast = level.thing("CandleExplosionPlace", "ExplosionPlace", 20.0f, 0.2f, 0.2f, true);
	scene.flag(scene.box(blast, 0.3f, 0.3f, true, "DamageFixture"), "DamageFixture");
	level.particles(blast, "boss_moon_comet_blast.plist", 2.0f, 0.3f, "Explosion");
}

/// Past the tower the Other waits unseen; when the hero comes near he walks on to the lever,
/// pulls it and vanishes.
void otherAndLever(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("EventBody", "EventBody", 36.0f);
	const int other = scene.player(31.0f, "Other", 1);
	level.particles(other, "smoke_poof.plist", 2.0f, 0.0f, "OtherPoofParticles");
	level.thing("OtherCameraPoint", "RadialCameraPoint", 28.0f, 0.2f, 0.2f, true, cameraPoint(1));
	const int lever = scene.onSurface("Lever", "Lever", level.next("Lever"), 24.0f, 0.5f);
	scene.applicable(scene.box(lever, 0.3f, 0.5f, true), "{\"InteractionObject\": {\"Type\": \"Action\"}}");
	level.skeleton(lever, "Lever/skeleton", "Lever", 1.0f, 1.5f, "On");
	// The two platforms the lever swings, high over the lever.
	for (const auto& [name, polar] : {std::pair<const char*, float>{"PlatformLeft", 27.0f}, {"PlatformRight", 19.0f}})
	{
		const int plank = scene.onSurface(name, "Platform", level.next("Platform"), polar, 9.0f, std::string(),
		                                  b2_dynamicBody);
		scene.box(plank, 0.8f, 0.1f, false);
		level.image(plank, "textures/objects/machines/moving_platform.png", 0.3f, 1.0f, std::string(name) + "Image");
		// Shaken off the plank as it knocks back against its stop.
		level.particles(plank, "ground_dust.plist", 1.0f, 0.1f, "DustParticles");
		const int pivot = scene.part(plank, "PivotBody", b2Vec2(-0.8f, 0.0f));
		scene.box(pivot, 0.1f, 0.1f, true);
		scene.revolute(pivot, plank, scene.body(pivot)->GetPosition(), "JointPlatform", 0.0f, 200.0f, -80.0f, 0.0f);
	}
}

/// The box at the end of the way, out of the blasts' reach, resting against a stone past the
/// lighthouse: a crate on its dragging plate, which earns the cube pulled back into the lighthouse.
void portalBox(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const float half = 0.5f;
	const int id = level.next("DraggableBox");
	const int crate = scene.onSurface("PortalBox", "DraggableBox", id, -24.0f, half + 0.12f,
	                                  "{\"DragFriction\": 0.1}", b2_dynamicBody);
	scene.ground(scene.box(crate, half, half, false), "STONE");
	scene.flag(crate, "IsGravityApplicable");
	const int plate = scene.part(crate, "GroundBody", b2Vec2(0.0f, -half), b2_dynamicBody);
	scene.box(plate, half, 0.05f, false, "GroundFixture");
	scene.flag(plate, "IsGravityApplicable");
	scene.weld(crate, plate, "PortalBoxWeld");
	level.image(crate, "textures/objects/draggable_box.png", 2.0f * half, 1.5f, "image0");
	const int stone = level.thing("BoxStone", "Object", -27.5f, 0.3f, 0.25f, false);
	level.image(stone, "textures/menu/rock.png", 0.5f, 1.0f, "BoxStoneImage");
}

void lighthouse(PlanetLevelBuilder& level)
{
	constexpr float at = -16.0f;
	const int tower = level.thing("Lighthouse", "Lighthouse", at, 1.0f, 3.2f, true, std::string(), "LightHouseFixture");
	level.skeleton(tower, "setpieces/Lighthouse/skeleton", "Lighthouse", 6.4f, 2.0f, "Working");
	level.lighthouseEffects(tower, -3.0f, PlanetLevelBuilder::kLighthouseLamp);
	// The lighthouse is acted on at its door, also with the box pulled in beside the hero.
	level.actionSpot(tower, at, 3.2f, at + 5.0f, 1.5f, 1.2f);
	level.thing("LighthouseLightCameraPoint", "RadialCameraPoint", at, 0.2f, 0.2f, true, cameraPoint(1));
	level.lightDeparture(at + 3.0f);
	const int cliff = level.thing("Cliff", "Object", -34.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock.png", 8.0f, 1.0f, "CliffImage");
}
} // namespace

bool writeLevel2Scene(const std::string& path)
{
	SceneWriter scene(kRadius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	start(scene, level);
	const int batteryId = level2Battery(scene, level);
	way(scene, level, batteryId, level2CraneWheel(scene, level));
	level2Lift(scene, level, batteryId);
	const int dynamiteId = dynamite(scene, level, batteryId);
	tower(level);
	candles(scene, level, dynamiteId);
	otherAndLever(scene, level);
	portalBox(scene, level);
	lighthouse(level);
	level.telescopeView("Telescope", 80.5f, 9.0f);
	level.parallax(1);
	return scene.write(path);
}
