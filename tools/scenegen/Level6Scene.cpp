// Level 6 ("lvl6.json"), described in metres and degrees round its planet. The hero steps out of
// the light at the top. Right of the start (clockwise) lie the batteries: the slow lever and the
// saw battery place before the saws on their rails, which stop only when their battery is taken;
// past them the lit mountain with its lanterns and the cave battery place; then the breakable box
// before the test box that walls off the third battery. Left of the start stand the electro
// station and the elevator with its lever under the cabin: with three batteries in the station
// the cabin rises to the ledge of a wall that nothing else climbs, with the checkpoint on its top;
// along the plateau beyond it the swinging platform stands upright in the way until its lever lays
// it down, and behind it the lighthouse ends the level. Cliffs close the way round at both ends.
#include "Level6Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr float kLevel6Radius = 16.0f;
const char* const kLevel6ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
/// Half the breakable box's side: broken, it is a solid box that can come to rest anywhere.
constexpr float kLevel6BoxHalfSide = 0.4f;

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

/// Where the hero's Action reaches a lever: a box of those half sides, its centre that far from
/// the lever's middle (in the lever's upright frame, x towards the start).
struct Level6Reach
{
	b2Vec2 half{0.3f, 0.5f};
	b2Vec2 centre{0.0f, 0.0f};
};

/// A lever standing on the ground, or on a top lift metres up.
void level6Lever(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar, float lift = 0.0f,
                 const Level6Reach& reach = Level6Reach())
{
	const int body = scene.onSurface(name, "Lever", level.next("Lever"), polar, lift + 0.5f);
	scene.applicable(scene.box(body, reach.half.x, reach.half.y, true, std::string(), std::string(), reach.centre),
	                 kLevel6ActionSpot);
	level.skeletonOn(body, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off", -0.5f);
}

/// A battery as an item of the ring: "SpineInventoryObject_<id>" is its key. The ones a place
/// holds start hidden in it. One that something may come to lie on is picked up from on top of
/// that too, up to `reachedUpTo` metres over the ground.
std::string level6Battery(SceneWriter& scene, PlanetLevelBuilder& level, float polar, float reachedUpTo = 0.0f)
{
	constexpr float kHalfHeight = 0.3f;
	const int id = level.next("SpineInventoryObject");
	const int battery = scene.onSurface("Battery", "SpineInventoryObject", id, polar, kHalfHeight,
	                                    "{\"InventoryObject\": {\"TypeName\": \"BATTERY\", \"InventoryObjectState\": "
	                                    "\"InWorld\"}}");
	scene.box(battery, 0.2f, kHalfHeight, true);
	const float above = reachedUpTo - 2.0f * kHalfHeight;
	if (above > 0.0f)
		scene.box(battery, kLevel6BoxHalfSide, 0.5f * above, true, std::string(), std::string(),
		          b2Vec2(0.0f, kHalfHeight + 0.5f * above));
	level.skeleton(battery, "items/Battery/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	return "SpineInventoryObject_" + std::to_string(id);
}

/// The interaction set-up of a place that takes these batteries from the ring and gives them back.
std::string level6Socket(const std::vector<std::string>& batteries, bool holding)
{
	std::string records;
	for (const std::string& key : batteries)
		records += std::string(records.empty() ? "" : ", ") + "{\"GUID\": \"" + key +
		           "\", \"Action\": \"All\", \"IsUsed\": " + (holding ? "true" : "false") + "}";
	return "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [" + records + "]}}";
}

/// A battery place holding its battery, and the slot that shows the battery sitting in it.
/// Returns the battery's key.
std::string level6BatteryPlace(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& prefix, float polar)
{
	const std::string battery = level6Battery(scene, level, polar);
	const int place = level.thing(prefix + "BatteryPlace", "BatteryPlace", polar, 0.3f, 0.3f, true);
	scene.applicable(scene.box(place, 0.4f, 0.6f, true), level6Socket({battery}, true));
	const int slot = scene.onSurface(prefix + "SlotBattery", "SlotBattery", level.next("SlotBattery"), polar, 0.35f);
	scene.box(slot, 0.15f, 0.2f, true);
	level.skeleton(slot, "items/Battery/skeleton", "Animation", 0.5f, 1.2f, "Lie", std::string(), false);
	return battery;
}

void level6Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter1.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
}

/// A saw on its rail across the way: it slides and spins while its battery is in.
void level6Saw(SceneWriter& scene, PlanetLevelBuilder& level, int index, float polar)
{
	const int platform = level.thing("SawPlatform", "SawPlatform", polar, 1.5f, 0.1f, true);
	level.image(platform, "textures/objects/machines/saw_rail.png", 0.3f, 1.2f, "SawRailImage" + std::to_string(index));
	const int hub = scene.onSurface("SawMotor", "SawMotor", level.next("SawMotor"), polar, 0.5f, std::string(),
	                                b2_dynamicBody);
	scene.box(hub, 0.2f, 0.2f, true);
	const int rail = scene.part(hub, "SawRail", b2Vec2(0.0f, 0.0f));
	scene.prismatic(rail, hub, b2Vec2(1.0f, 0.0f), "SawJoint", -1.0f, 1.0f, 0.0f, 1.0e4f);
	const int blade = scene.part(hub, "SawBlade", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.flag(scene.circle(blade, 0.4f, true), "DamageFixture");
	scene.revolute(hub, blade, scene.body(hub)->GetPosition(), "SawMotorJoint", -10.0f, 1.0e4f);
	level.image(blade, "textures/objects/machines/saw.png", 0.8f, 1.3f, "SawImage" + std::to_string(index));
}

/// Right of the start: the saws with their battery and slow lever, the mountain with the cave
/// battery, and the third battery behind the test box. Returns the batteries' keys.
std::vector<std::string> level6Batteries(SceneWriter& scene, PlanetLevelBuilder& level)
{
	std::vector<std::string> batteries;
	level6Lever(scene, level, "SlowSpeedSawLever", 86.0f);
	batteries.push_back(level6BatteryPlace(scene, level, "Saw", 82.0f));
	level6Saw(scene, level, 0, 74.0f);
	level6Saw(scene, level, 1, 69.0f);

	const int darkness = level.thing("MountainDarkness", "MountainDarkness", 63.0f, 3.0f, 3.0f, true);
	level.image(darkness, "textures/objects/scenery/hill.png", 6.0f, 3.0f, "MountainDarknessImage");
	for (int i = 0; i < 2; ++i)
	{
		const int lantern = scene.onSurface("LanternLight", "LanternLight", level.next("LanternLight"),
		                                    66.0f - 6.0f * static_cast<float>(i), 2.0f, "{\"State\": \"On\"}");
		scene.box(lantern, 0.2f, 0.2f, true);
		level.skeleton(lantern, "LanternLight/skeleton", "LanternLight", 0.6f, 2.5f, "On", std::string(), false);
	}
	batteries.push_back(level6BatteryPlace(scene, level, "Cave", 63.0f));

	// The breakable box stands before the test box; the shovel breaks it, which switches the test
	// box off. Dynamic, so that the shovel (a kinematic body) meets it, and welded to an anchor
	// under the ground until it breaks; then it flies off and comes down somewhere, solid and
	// ground to stand on.
	const int breakable = scene.onSurface("BreacableBox", "BreacableBox", level.next("BreacableBox"), 57.5f,
	                                      kLevel6BoxHalfSide, std::string(), b2_dynamicBody);
	scene.ground(scene.box(breakable, kLevel6BoxHalfSide, kLevel6BoxHalfSide, true), "WOOD");
	b2Fixture* struck = scene.box(breakable, kLevel6BoxHalfSide, kLevel6BoxHalfSide, true, "DamageFixture");
	scene.flag(struck, "Damageable");
	scene.ground(struck, "WOOD");
	const int anchor = scene.part(breakable, "BreacableBoxAnchor", b2Vec2(0.0f, -0.8f));
	scene.box(anchor, 0.05f, 0.05f, true);
	scene.weld(anchor, breakable, "BreacableBoxWeld");
	level.image(breakable, "textures/objects/wood.png", 0.8f, 1.2f, "BreacableBoxImage");
	const int testBox = level.thing("TestBox", "Object", 55.0f, 0.4f, 2.5f, false);
	level.image(testBox, "textures/objects/draggable_box.png", 5.0f, 1.2f, "TestBoxImage");
	// The broken box may come down on the third battery, in the yard before the cliff, where no
	// one could push it off: the hero picks it up standing on the box.
	batteries.push_back(level6Battery(scene, level, 51.0f, 2.0f * kLevel6BoxHalfSide + 0.3f));
	level6Cliff(level, "YardCliff", 46.0f);
	return batteries;
}

/// Left of the start: the station, the elevator to the wall's ledge and the checkpoint on the
/// wall, then along the plateau to the platform and the lighthouse.
void level6Way(SceneWriter& scene, PlanetLevelBuilder& level, const std::vector<std::string>& batteries)
{
	const int station = level.thing("ElectroStation", "ElectroStation", 94.0f, 0.6f, 0.8f, true);
	scene.applicable(scene.box(station, 0.7f, 0.9f, true), level6Socket(batteries, false));
	level.skeleton(station, "ElectroStation/skeleton", "ElectroStation", 1.6f, 1.5f, "Battery0");

	// The elevator: a cabin floor on a rail straight up from the ground, its lever under the
	// cabin so that the hero standing on the floor reaches it.
	constexpr float kCabinPolar = 100.5f;
	constexpr float kCabinHalfWidth = 1.2f;
	constexpr float kCabinLift = 0.22f;
	constexpr float kCabinHalfThickness = 0.15f;
	constexpr float kWallTop = 6.1f;
	// Risen, the cabin's floor is level with the ledge and the wall's top.
	constexpr float kCabinRise = kWallTop - kCabinLift - kCabinHalfThickness;
	// The broken box may come to rest anywhere on the floor, over the lever too, where no spot on
	// the floor beside it would reach a lever's usual reach. So the lever works the cabin from all
	// of its floor and from whatever lies on it: its reach runs from a hero's half width in from
	// the floor's near edge (from the ground beside the cabin it stays out of reach, and the cabin
	// cannot leave without him) to its far end, and up past the top of a box lying there.
	constexpr float kLeverPolar = 99.0f;
	constexpr float kHeroHalfWidth = 0.35f;
	constexpr float kCabinFloorTop = kCabinLift + kCabinHalfThickness;
	const float leverToCabin = (kLevel6Radius + 0.5f) * std::tan((kCabinPolar - kLeverPolar) * b2_pi / 180.0f);
	Level6Reach cabinReach;
	cabinReach.half = b2Vec2(kCabinHalfWidth - 0.5f * kHeroHalfWidth,
	                         0.5f * (kCabinFloorTop + 2.0f * kLevel6BoxHalfSide + 0.6f));
	cabinReach.centre = b2Vec2(-leverToCabin - 0.5f * kHeroHalfWidth, cabinReach.half.y - 0.5f);
	level6Lever(scene, level, "ElevatorLever", kLeverPolar, 0.0f, cabinReach);
	const int elevator = level.thing("Elevator", "Elevator", kCabinPolar, 0.2f, kCabinLift, true);
	const int floor = scene.part(elevator, "ElevatorPlatform", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.ground(scene.box(floor, kCabinHalfWidth, kCabinHalfThickness, false), "METAL");
	scene.prismatic(elevator, floor, b2Vec2(0.0f, 1.0f), "ElevatorPlatformJoint", 0.0f, kCabinRise, 0.0f, 5000.0f);
	level.image(floor, "textures/objects/machines/elevator_platform.png", 0.3f, 1.3f, "ElevatorImage");

	// The wall beyond it; a ledge from its top reaches out to the risen cabin.
	constexpr float kWallHalfWidth = 0.8f;
	const int wall = level.block("ElevatorWall", 108.0f, kWallHalfWidth, kWallTop);
	// Its rock picture peaks in the middle: a column of earth behind it shows the wall's flat top,
	// which the checkpoint and the ledge stand on.
	level.supportDown(wall, "textures/objects/supports/earth_pillar.png", 3.2f, 0.0f, 0.5f * kWallTop, 0.5f,
	                  "ElevatorWallSupport");
	// The checkpoint on the wall's top, reached once the station is full and the elevator has
	// risen. Its plate covers the top, so that the hero crosses it however he goes over, and meets
	// him alone: the box the shovel threw up here lies on the wall as before.
	level.checkPoint("CheckPoint", 108.0f, kWallTop, kWallHalfWidth);
	// The ledge spans the gap from the cabin's way to the wall and stops at the wall's face: a flat
	// ledge laid over the curved top would stand above the plate there and hold a hero standing by
	// the checkpoint out of its touch. Its far end meets the wall's top corner level, which leaves
	// it a little under the risen cabin's edge, a step down for a hero coming off the cabin.
	constexpr float kLedgeHalfThickness = 0.15f;
	constexpr float kLedgeGap = 0.15f;
	const float wallTopRadius = kLevel6Radius + kWallTop;
	const float cabinEdge = kCabinPolar + std::atan(kCabinHalfWidth / wallTopRadius) * 180.0f / b2_pi;
	const float ledgeNear = cabinEdge + kLedgeGap / wallTopRadius * 180.0f / b2_pi;
	const float wallFace = 108.0f - std::atan(kWallHalfWidth / wallTopRadius) * 180.0f / b2_pi;
	const float ledgePolar = 0.5f * (ledgeNear + wallFace);
	const float ledgeHalfWidth = wallTopRadius * std::tan(0.5f * (wallFace - ledgeNear) * b2_pi / 180.0f);
	const float ledgeTopRadius =
	    std::sqrt(wallTopRadius * wallTopRadius + kWallHalfWidth * kWallHalfWidth - ledgeHalfWidth * ledgeHalfWidth);
	const float ledgeLift = ledgeTopRadius - kLevel6Radius - kLedgeHalfThickness;
	const int ledge = scene.onSurface("ElevatorLedge", "Object", level.next("Object"), ledgePolar, ledgeLift);
	scene.ground(scene.box(ledge, ledgeHalfWidth, kLedgeHalfThickness, false), "STONE");
	level.image(ledge, "textures/objects/wood.png", 0.3f, 1.0f, "ElevatorLedgeImage");
	// Two posts from the ground hold it up beside the cabin's way.
	for (const float x : {-0.6f * ledgeHalfWidth, 0.6f * ledgeHalfWidth})
		level.supportDown(ledge, "textures/objects/supports/post.png", 1.2f, x, -0.05f, 0.5f,
		                  x < 0.0f ? "ElevatorLedgeSupportNear" : "ElevatorLedgeSupportFar");

	// Beyond the wall the way goes on along the top of a plateau as high as the wall; the third
	// stretch is lower by the platform's thickness, so that the platform laid down on it is level
	// with the way.
	constexpr float kDeckHalfThickness = 0.08f;
	constexpr int kPlatformStretch = 2;
	for (int i = 0; i < 6; ++i)
		level.block("Plateau" + std::to_string(i), 114.0f + 8.0f * static_cast<float>(i), 1.6f,
		            i == kPlatformStretch ? kWallTop - 2.0f * kDeckHalfThickness - 0.02f : kWallTop);

	// The platform: a plank on a hinge at its near end, standing upright in the way until its
	// lever lays it down flat along the top.
	level6Lever(scene, level, "PlatformLever", 122.0f, kWallTop);
	const int platform = scene.onSurface("Platform", "Platform", level.next("Platform"), 126.4f,
	                                     kWallTop - kDeckHalfThickness);
	scene.box(platform, 0.1f, 0.1f, true);
	const int deck = scene.part(platform, "PlatformDeck", b2Vec2(-1.5f, 0.0f), b2_dynamicBody);
	scene.ground(scene.box(deck, 1.5f, kDeckHalfThickness, false), "WOOD");
	scene.revolute(platform, deck, scene.body(platform)->GetPosition(), "JointPlatform", 0.0f, 1.0e4f, -90.0f, 0.0f);
	// Drawn along its whole length (the picture is 128 x 24 pixels).
	level.imageAlong(deck, "textures/objects/machines/moving_platform.png", 0.3f, 0.3f * 128.0f / 24.0f, 1.5f, 1.3f,
	                 "PlatformImage");
	// Shaken off the plank as it swings back up against its stop.
	level.particles(deck, "ground_dust.plist", 1.0f, kDeckHalfThickness, "DustParticles");

	// The lighthouse at the plateau's far end, acted on at its door.
	constexpr float kTowerPolar = 146.0f;
	constexpr float kTowerHalfHeight = 3.2f;
	const int tower = scene.onSurface("Lighthouse", "Lighthouse", level.next("Lighthouse"), kTowerPolar,
	                                  kWallTop + kTowerHalfHeight);
	scene.box(tower, 1.0f, kTowerHalfHeight, true);
	level.skeleton(tower, "setpieces/Lighthouse/skeleton", "Lighthouse", 2.0f * kTowerHalfHeight, 2.0f, "Working",
	               std::string(), false);
	level.lighthouseEffects(tower, 0.2f - kTowerHalfHeight, PlanetLevelBuilder::kLighthouseLamp);
	// The door three degrees short of the tower, at the hero's height on the top.
	const float doorRadius = kLevel6Radius + kWallTop + 1.2f;
	const float towerRadius = kLevel6Radius + kWallTop + kTowerHalfHeight;
	const float door = (kTowerPolar - 3.0f) * b2_pi / 180.0f;
	const float towerAngle = kTowerPolar * b2_pi / 180.0f;
	const b2Vec2 offset(doorRadius * std::cos(door) - towerRadius * std::cos(towerAngle),
	                    doorRadius * std::sin(door) - towerRadius * std::sin(towerAngle));
	scene.applicable(scene.box(tower, 0.8f, 1.2f, true, std::string(), std::string(),
	                           b2MulT(b2Rot(towerAngle - 0.5f * b2_pi), offset)),
	                 kLevel6ActionSpot);
	const int camera = scene.onSurface("LighthouseLightCameraPoint", "RadialCameraPoint",
	                                   level.next("RadialCameraPoint"), kTowerPolar, kWallTop + 0.2f,
	                                   level6CameraPoint(1));
	scene.box(camera, 0.2f, 0.2f, true);
	level.lightDeparture(kTowerPolar - 1.0f, kWallTop + 0.2f);
	level.block("Cliff", 160.0f, 0.8f, 12.0f);
}
} // namespace

bool writeLevel6Scene(const std::string& path)
{
	SceneWriter scene(kLevel6Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level6Start(scene, level);
	const std::vector<std::string> batteries = level6Batteries(scene, level);
	level6Way(scene, level, batteries);
	level.parallax(1);
	return scene.write(path);
}
