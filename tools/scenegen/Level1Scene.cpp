// Level 1 ("lvl1.json"), described in metres and degrees round its planet. The player wakes in
// the armchair at the top and walks right (clockwise): the power switch and the house's lanterns,
// the bucket, the dry rose, the checkpoint, the key, the crow and its candle, the telescope, the
// cannon, then the park, closed at its far end by the exit gate that only the key opens, and past
// it the dry tree out of which the lighthouse rises. Left of the armchair the house stands against
// a cliff, and another cliff past the lighthouse closes the way round: the gate is the only way on.
#include "Level1Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr float kRadius = 16.0f;

/// Where the lighthouse rises, past the park's gate.
constexpr float kLighthousePolar = -48.0f;

/// What the player's Action reaches.
const char* const kActedOn = "{\"InteractionObject\": {\"Type\": \"Action\"}}";

std::string cameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

const char* const kViewPoint = "{\"Radius\": 4, \"Active\": true, \"Order\": 1}";

/// The interaction set-up of a place that takes one item from the ring.
std::string takesItem(const std::string& itemKey)
{
	return "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [{\"GUID\": \"" +
	       itemKey + "\", \"Action\": \"Apply\"}]}}";
}

void opening(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int chair = level.thing("Chair", "Level1ChairIntro", 93.0f, 0.6f, 0.6f, true);
	level.skeleton(chair, "setpieces/Level1ChairIntro/skeleton", "imageChair", 1.6f, 2.0f, "Sit");
	level.checkPoint("CheckPoint", 96.0f);
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.lightDeparture(90.0f);
}

/// A cable hung between two polar angles at a height over the ground, sagging in the middle.
void wire(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float from, float to, float lift)
{
	const int id = level.next("SimpleWire");
	const int start = scene.onSurface(name, "SimpleWire", id, from, lift, "{\"RenderOrder\": 1, \"Size\": 2}");
	scene.box(start, 0.05f, 0.05f, true);
	const float radius = scene.planetRadius();
	const float degrees = b2_pi / 180.0f;
	const struct
	{
		float polar;
		float lift;
	} points[] = {{0.5f * (from + to), lift - 0.4f}, {to, lift}};
	const b2Vec2 origin = scene.body(start)->GetPosition();
	for (const auto& point : points)
	{
		const float r = radius + point.lift;
		const b2Vec2 world(r * std::cos(point.polar * degrees), r * std::sin(point.polar * degrees));
		scene.box(scene.part(start, "WireBody", scene.body(start)->GetLocalVector(world - origin)), 0.05f, 0.05f, true);
	}
}

void house(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int home = level.thing("PlayerHouse", "PlayerHouse", 100.0f, 1.4f, 1.3f, true);
	level.image(home, "textures/objects/scenery/player_house.png", 2.8f, 0.5f, "PlayerHouseImage");
	// The bed stands inside, hidden behind the front wall until the hero first walks in and the
	// wall fades. The wall's picture lies over the house's own wall, so it reads the same until then.
	const int bed = level.thing("PlayerBed", "PlayerBed", 101.5f, 0.6f, 0.3f, true);
	level.image(bed, "textures/objects/scenery/player_bed.png", 0.6f, 0.55f, "PlayerBedImage");
	const int wall = level.thing("PlayerHouseWall", "PlayerHouseWall", 100.0f, 1.1f, 0.7f, true);
	level.image(wall, "textures/objects/scenery/player_house_wall.png", 1.59f, 0.6f, "PlayerHouseWallImage");
	// A bit of fence beside the house; a sensor, so it never stands in the way.
	const int fence = level.thing("HouseFence", "Fence", 104.0f, 1.0f, 0.35f, true);
	level.image(fence, "textures/objects/scenery/fence.png", 0.7f, 0.4f, "HouseFenceImage");
	level.dialogZone("HouseDialogEventBody", 86.0f, "HOUSE_DIALOG");
	const int powerSwitch = level.thing("PowerSwitcher", "PlayerHousePowerSwitcher", 84.0f, 0.3f, 0.5f, true);
	level.skeleton(powerSwitch, "PowerSwitcher/skeleton", "PowerSwitcher", 0.9f, 1.5f, "Off");
	// It sparks the first time it is thrown.
	level.particles(powerSwitch, "spark_burst.plist", 1.0f, 0.3f, "SparkParticlesImage");
	scene.applicable(scene.box(powerSwitch, 0.6f, 0.8f, true), kActedOn);
	// Two cables from the switch to the house's lanterns, each drawn through its three bodies.
	wire(scene, level, "Wire", 84.0f, 78.5f, 2.6f);
	wire(scene, level, "Wire2", 84.0f, 73.5f, 2.4f);
	// Behind the house the way left ends.
	const int cliff = level.thing("HouseCliff", "Object", 112.0f, 0.8f, 4.0f, false);
	// Behind the house and its fence, not over them.
	level.image(cliff, "textures/menu/rock.png", 8.0f, 0.2f, "HouseCliffImage");
	// The hero's crate of spare fireworks against the cliff, smouldering since the last show: it
	// blows up whoever pokes about behind the house. Off the way, at its dead end.
	const int crate = level.thing("FireworkCrate", "PlayerExplosion", 108.0f, 0.35f, 0.35f, true);
	scene.flag(scene.box(crate, 0.35f, 0.35f, true, "DamageFixture"), "DamageFixture");
	level.image(crate, "textures/objects/draggable_box.png", 0.7f, 0.4f, "FireworkCrateImage");
	ScenePicture sparks(crate, "textures/objects/scenery/firework_sparks.png", "", 0.6f, 0.45f, "FireworkCrateSparks");
	sparks.centre = b2Vec2(0.0f, 0.5f);
	scene.picture(sparks);
}

/// Twelve lanterns along the way: 1 to 4 by the house on its switch, 5 to 12 lit from the start.
void lanterns(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const float polar[] = {82.0f, 79.0f, 76.0f, 73.0f, 56.0f, 48.0f, 40.0f, 32.0f, 24.0f, 16.0f, 8.0f, 2.0f};
	for (int i = 0; i < 12; ++i)
	{
		const int id = i + 1;
		const int body = scene.onSurface("LanternLight", "LanternLight", id, polar[i], 1.2f);
		scene.box(body, 0.1f, 1.2f, true);
		level.skeleton(body, "LanternLight/skeleton", "LanternLight", 2.4f, 0.6f, "Off");
	}
	// The lighthouse's own lamp, high on its tower, dark until the ending lights it.
	const int lamp = scene.onSurface("LighthouseLanternLight", "LanternLight", 20, kLighthousePolar, 6.0f);
	scene.box(lamp, 0.2f, 0.2f, true);
	level.skeleton(lamp, "LanternLight/skeleton", "LanternLight", 0.6f, 2.5f, "Off", std::string(), false);
}

/// A hedgehog sniffing about between the house's lanterns; it rolls up as the hero comes by.
void hedgehog(PlanetLevelBuilder& level)
{
	const int body = level.thing("Hedgehog", "AnimationCowardlyObject", 74.5f, 0.2f, 0.15f, true,
	                             "{\"CowardlyObject\": {\"Radius\": 2}}");
	level.skeleton(body, "scenery/AnimationCowardlyObject/skeleton", "HedgehogImage", 0.45f, 0.35f, "Calmness1",
	               "ImageAnimationCowardlyObject");
}

void bucketAndRose(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.dialogZone("InventoryDialogEventBody", 71.0f, "INVENTORY_DIALOG");
	level.dialogZone("BucketDialogEventBody", 69.0f, "BUCKET_DIALOG");
	const int bucketId = level.next("SpineInventoryObject");
	const int bucket = scene.onSurface("Bucket", "SpineInventoryObject", bucketId, 67.0f, 0.3f,
	                                   "{\"InventoryObject\": {\"TypeName\": \"BUCKET\", \"InventoryObjectState\": \"InWorld\"}}");
	scene.box(bucket, 0.3f, 0.3f, true);
	level.skeleton(bucket, "items/Bucket/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	// Clear of where the hero stands to pick the bucket up, so that he meets it with the bucket.
	level.dialogZone("InventoryDialogEventBody2", 63.3f, "INVENTORY_DIALOG");
	level.zone("NearDryRoseEventBody", "EventBody", 63.0f);
	level.dialogZone("RoseInventoryDialogEventBody", 62.0f, "ROSE_INVENTORY_DIALOG");
	const int rose = level.thing("DryRose", "DryRose", 60.0f, 0.3f, 0.5f, true);
	level.skeleton(rose, "DryRose/skeleton", "DryRose", 1.0f, 2.0f, "Dry");
	// The water reaches the rose from beside it.
	scene.applicable(scene.box(rose, 1.2f, 1.0f, true), takesItem("SpineInventoryObject_" + std::to_string(bucketId)));
	level.thing("DryRoseViewPoint", "RadialPlayerViewPoint", 60.0f, 0.2f, 0.2f, true, kViewPoint);
}

/// Returns the key's object id.
int keyAndCrow(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("CheckPointEventBody", "EventBody", 54.0f);
	const int keyId = level.next("SpineInventoryObject");
	const int key = scene.onSurface("Key", "SpineInventoryObject", keyId, 50.0f, 0.3f,
	                                "{\"InventoryObject\": {\"TypeName\": \"KEY\", \"InventoryObjectState\": \"InWorld\"}}");
	scene.box(key, 0.3f, 0.3f, true);
	level.skeleton(key, "items/Key/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	level.thing("AreaViewPointKey", "AreaPlayerViewPoint", 50.0f, 2.0f, 2.0f, true, kViewPoint);
	const int candle = level.thing("CrowCandle", "Candle", 44.0f, 0.2f, 0.4f, true, "{\"State\": \"On\"}");
	level.skeleton(candle, "Candle/skeleton", "Candle", 0.8f, 2.0f, "Candle1", "ImageCandle");
	const int crow = level.thing("Crow", "Crow", 43.0f, 0.3f, 0.3f, true, "{\"CowardlyObject\": {\"Radius\": 3}}");
	level.skeleton(crow, "setpieces/Crow/skeleton", "ImageCrow", 0.8f, 2.5f, "Sit", "ImageCrow");
	level.dialogZone("TelescopeDialogEventBody", 38.0f, "TELESCOPE_DIALOG");
	const int telescope = level.thing("Telescope", "Telescope", 36.0f, 0.3f, 0.7f, true);
	level.image(telescope, "textures/objects/telescope.png", 1.4f, 1.5f, "TelescopeImage");
	scene.applicable(scene.box(telescope, 0.6f, 0.8f, true), kActedOn);
	// Where the view flies while the player looks through it: up and out over the planet.
	scene.onSurface("TelescopeCameraPoint", "SmoothCameraPoint", level.next("SmoothCameraPoint"), 36.0f, 9.0f,
	                "{\"Active\": false, \"PositionTime\": 3.0, \"RotationTime\": 3.0, \"Scale\": 0.7, "
	                "\"ScaleTime\": 3.0}");
	return keyId;
}

/// A particle emitter on the body, lifted over its centre; "Off" ones wait for their object to start them.
void particlesOn(SceneWriter& scene, int body, const std::string& file, float height, float lift, const std::string& name,
                 const std::string& typeName, bool off)
{
	ScenePicture particles(body, "", file, height, 2.5f, name);
	particles.typeName = typeName;
	particles.centre = b2Vec2(0.0f, lift);
	if (off)
		particles.startAnimation = "Off";
	scene.picture(particles);
}

void cannon(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("GrayScaleStart", "EventBody", 30.0f);
	const int gun = level.thing("Cannon", "Cannon", 26.0f, 0.8f, 0.6f, true);
	level.skeleton(gun, "setpieces/Cannon/skeleton", "Cannon", 1.6f, 2.0f, "Wait");
	// The rocket rides the barrel's firework bone until it flies.
	scene.box(scene.part(gun, "RocketBody", b2Vec2(0.0f, 0.8f), b2_kinematicBody), 0.1f, 0.3f, true);
	// One burst for the bang and one for each of the up to five that follow it.
	for (int i = 0; i < 6; ++i)
		particlesOn(scene, gun, "fire_burst.plist", 1.5f, 3.0f, "CannonFirework" + std::to_string(i),
		            "CannonFireworkPartickesImage", true);
	const int rocketId = level.next("SpineInventoryObject");
	const std::string rocketKey = "SpineInventoryObject_" + std::to_string(rocketId);
	// The rocket from the ring lights the fuse beside the cannon...
	const int fuse = level.thing("CannonActionEventBody", "ActionEventBody", 27.0f, 1.0f, 1.0f, true);
	scene.applicable(scene.box(fuse, 1.0f, 1.0f, true), takesItem(rocketKey));
	// ...and goes into the barrel high above the player's head, where only the firing puts it.
	const int barrel = level.thing("RocketActionEventBody", "ActionEventBody", 25.0f, 0.5f, 0.5f, true);
	scene.applicable(scene.box(barrel, 0.3f, 0.3f, true, std::string(), std::string(), b2Vec2(0.0f, 5.0f)),
	                 takesItem(rocketKey));
	const int rocket = scene.onSurface("Rocket", "SpineInventoryObject", rocketId, 29.0f, 0.3f,
	                                   "{\"InventoryObject\": {\"TypeName\": \"ROCKET\", \"InventoryObjectState\": \"InWorld\"}}");
	scene.box(rocket, 0.3f, 0.3f, true);
	level.skeleton(rocket, "items/Rocket/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	level.thing("CannonCameraPoint", "RadialCameraPoint", 24.0f, 0.2f, 0.2f, true, cameraPoint(2));
	level.zone("GrayScaleEnd", "EventBody", 14.0f);
}

void dryTree(PlanetLevelBuilder& level)
{
	level.zone("NearDryTreeEventBody", "EventBody", kLighthousePolar + 15.0f);
	level.thing("TreeViewPosition", "Object", kLighthousePolar + 10.0f, 0.3f, 1.0f, true);
	level.zone("DryTreeEventBody", "EventBody", kLighthousePolar + 5.0f);
	level.thing("DryTreeViewPoint", "RadialPlayerViewPoint", kLighthousePolar, 0.2f, 0.2f, true, kViewPoint);
	const int lighthouse = level.thing("Lighthouse", "Lighthouse", kLighthousePolar, 1.0f, 3.2f, true);
	level.skeleton(lighthouse, "setpieces/Lighthouse/skeleton", "Lighthouse", 6.4f, 2.0f, "Tree");
	// The body's centre stands 3.2 m up: the dust of the rise at its foot, the aura and the beam
	// at the lamp, all still until the tree falls and the light comes.
	level.lighthouseEffects(lighthouse, -3.0f, PlanetLevelBuilder::kLighthouseLamp);
	level.thing("LighthouseLightCameraPoint", "RadialCameraPoint", kLighthousePolar, 0.2f, 0.2f, true, cameraPoint(3));
	level.thing("CryLoopAmbSoundPlace", "RadialSoundPlace", kLighthousePolar + 7.0f, 0.2f, 0.2f, true,
	            "{\"Radius\": 12, \"Active\": true}");
	level.thing("FlySoundPlaceTree", "RadialSoundPlace", kLighthousePolar, 0.2f, 0.2f, true,
	            "{\"Radius\": 8, \"Active\": true}");
	// A cliff past the lighthouse: the planet is not walked round.
	const int cliff = level.thing("Cliff", "Object", kLighthousePolar - 15.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock.png", 8.0f, 1.0f, "CliffImage");
}

/// The night sky round the planet, behind everything.
void sky(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int body = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(body, "textures/sky/chapter1.png", 90.0f, -5.0f, "Sky1");
}

/// The ferris wheel: a hub on its stand, a rim turned by the hub's motor and six cabins hanging
/// from the rim. Everything is a sensor: the wheel stands behind the path.
void ferrisWheel(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const float hubLift = 4.6f;
	const float rimRadius = 3.2f;
	const int hub = scene.onSurface("FerrisWhellPlatform", "FerrisWheel", level.next("FerrisWheel"), -10.0f, hubLift);
	scene.circle(hub, 0.3f, true);
	const int rim = scene.part(hub, "Rim", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.circle(rim, rimRadius, true);
	scene.revolute(hub, rim, scene.body(hub)->GetPosition(), "FerrisWhellRevolut", 0.35f, 1.0e5f);
	ScenePicture stand(hub, "textures/objects/machines/ferris_stand.png", "", hubLift + 0.2f, -0.3f, "FerrisStand");
	stand.centre = b2Vec2(0.0f, -(hubLift + 0.2f) * 0.5f);
	scene.picture(stand);
	level.image(rim, "textures/objects/machines/ferris_wheel.png", rimRadius * 2.1f, -0.2f, "FerrisRim");
	level.image(hub, "textures/objects/machines/ferris_hub.png", 0.7f, -0.1f, "FerrisHub");
	for (int i = 0; i < 6; ++i)
	{
		const float angle = static_cast<float>(i) * b2_pi / 3.0f;
		const b2Vec2 offset(rimRadius * std::cos(angle), rimRadius * std::sin(angle));
		const int cabin = scene.part(hub, "Cabin", offset, b2_dynamicBody);
		scene.box(cabin, 0.45f, 0.45f, true, std::string(), std::string(), b2Vec2(0.0f, -0.6f));
		scene.revolute(rim, cabin, scene.body(cabin)->GetPosition(), "Hang");
		ScenePicture picture(cabin, "textures/objects/machines/ferris_cabin.png", "", 1.1f, 0.0f,
		                     "FerrisCabin" + std::to_string(i));
		picture.centre = b2Vec2(0.0f, -0.55f);
		scene.picture(picture);
	}
}

/// The park lies between the cannon and the dry tree; its exit gate stands across the way and
/// opens only to the key used on it from the ring.
void park(SceneWriter& scene, PlanetLevelBuilder& level, int keyId)
{
	level.dialogZone("EnterParkDialogEventBody", 10.0f, "ENTER_PARK_DIALOG");
	// The button that switches the park on: the player stands on it.
	level.floorButton("ParkPlatformButton", 4.0f, 0.5f, "ParkButtonImage");
	const int arrow = level.thing("ParkArrow", "DefaultSpineObject", 1.0f, 0.3f, 1.0f, true);
	level.skeleton(arrow, "ParkArrow/skeleton", "DefaultSpineObjectSpine", 2.2f, 0.8f, "Off");
	// Its sounds: a buzz while lit, the switch's clack as it turns on or off.
	scene.text(arrow, "SoundInfo",
	           "{\"SoundsObjects\": ["
	           "{\"Name\": \"SPINE_OBJECT_ON\", \"Commands\": [{\"Type\": \"Sound\", \"Resource\": \"SPOTLIGHT_BUZZ\"}]}, "
	           "{\"Name\": \"SPINE_OBJECT_OFF\", \"Commands\": [{\"Type\": \"Sound\", \"Resource\": \"UPDOWN_SWITCHER\"}]}, "
	           "{\"Name\": \"SPINE_OBJECT_TURNED_ON\", \"Commands\": [{\"Type\": \"Sound\", \"Resource\": \"UPDOWN_SWITCHER\"}]}, "
	           "{\"Name\": \"SPINE_OBJECT_TURNED_OFF\", \"Commands\": [{\"Type\": \"Sound\", \"Resource\": \"UPDOWN_SWITCHER\"}]}]}");
	const int machine = level.thing("MusicMachine", "MusicMachine", -3.0f, 0.6f, 0.8f, true);
	level.skeleton(machine, "setpieces/MusicMachine/skeleton", "MusicMachine", 1.6f, 2.0f, "Off");
	scene.box(scene.part(machine, "SoundBody", b2Vec2(0.0f, 0.6f)), 0.1f, 0.1f, true);
	ferrisWheel(scene, level);
	// While the hero is in the park, from its button to the gate, the view moves over to the wheel
	// and draws back to show it whole.
	const int view = scene.onSurface("ParkCameraPoint", "AreaCameraPoint", level.next("AreaCameraPoint"), -10.0f, 4.6f,
	                                 "{\"Order\": 1, \"Active\": true, \"PositionTime\": 2.0, \"RotationTime\": 2.0, "
	                                 "\"Scale\": 2, \"ScaleTime\": 2.0}");
	scene.box(view, 0.2f, 0.2f, true);
	scene.box(view, 4.4f, 1.2f, true, "AreaFixture", std::string(), b2Vec2(-0.3f, -4.0f));
	// The park's bench under its old lamp, which nobody lights any more.
	const int bench = level.thing("Bench", "Bench", -15.0f, 0.6f, 0.3f, true);
	level.skeleton(bench, "Bench/skeleton", "BenchImage", 0.6f, 0.3f, "Wait");
	const int lamp = level.thing("ParkLantern", "Lantern", -13.0f, 0.1f, 1.0f, true);
	level.image(lamp, "textures/objects/scenery/lantern.png", 2.0f, 0.25f, "ParkLanternImage");
	level.dialogZone("BenchDialogEventBody", -15.0f, "BENCH_DIALOG");
	level.dialogZone("ExitParkDialogEventBody", -19.0f, "EXIT_PARK_DIALOG");
	level.dialogZone("GatesDialogEventBody", -21.0f, "GATES_DIALOG");
	const int gates = level.thing("GatesActionEventBody", "ActionEventBody", -23.0f, 1.0f, 1.0f, true);
	scene.applicable(scene.box(gates, 1.0f, 1.0f, true), takesItem("SpineInventoryObject_" + std::to_string(keyId)));
	// Taller than a jump: closed, it is the end of the way.
	const int gate = level.thing("GateExit", "Gate", -25.0f, 0.3f, 1.6f, false);
	level.skeleton(gate, "GateBack/skeleton", "ImageGateBack", 3.2f, 0.5f, "Closed");
	level.skeleton(gate, "GateForward/skeleton", "ImageGateForward", 3.2f, 3.0f, "Closed");
}

void scenery(SceneWriter&, PlanetLevelBuilder& level)
{
	const struct
	{
		const char* file;
		float polar;
		float height;
	} props[] = {{"textures/menu/tree.png", 58.0f, 3.0f}, {"textures/menu/tree.png", 46.0f, 2.6f},
	             {"textures/menu/rock.png", 34.0f, 1.0f}, {"textures/menu/tree.png", -7.0f, 3.4f},
	             {"textures/menu/tree.png", -17.0f, 2.8f}, {"textures/menu/rock.png", 20.0f, 0.9f}};
	int index = 0;
	for (const auto& prop : props)
	{
		const std::string name = "Scenery" + std::to_string(index++);
		const int body = level.thing(name, "Object", prop.polar, 0.1f, prop.height * 0.5f - 0.1f, true);
		level.image(body, prop.file, prop.height, 0.2f, name + "Image");
	}
}
/// The props of the home planet, each under its own scenery class: blurred trees behind the way,
/// mushrooms and a wood pile by it, a rose by the house and notes over the park's music machine.
void props(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const struct
	{
		const char* type;
		const char* file;
		float polar;
		float lift;
		float height;
		float order;
	} props[] = {{"TreeBlur", "textures/objects/scenery/tree_blur.png", 52.0f, 1.6f, 3.6f, -0.5f},
	             {"TreeBlur", "textures/objects/scenery/tree_blur.png", 26.0f, 1.4f, 3.2f, -0.5f},
	             {"Mushroom", "textures/objects/scenery/mushroom.png", 62.0f, 0.25f, 0.5f, 0.3f},
	             {"Mushroom", "textures/objects/scenery/mushroom.png", 30.0f, 0.2f, 0.4f, 0.3f},
	             {"Pile", "textures/objects/scenery/pile.png", 15.0f, 0.3f, 0.6f, 0.3f},
	             {"Rose", "textures/objects/scenery/rose.png", 106.5f, 0.3f, 0.6f, 0.3f},
	             {"Note", "textures/objects/scenery/note.png", -2.5f, 2.4f, 0.4f, 2.1f},
	             {"Note", "textures/objects/scenery/note.png", -3.6f, 2.8f, 0.3f, 2.1f}};
	for (const auto& prop : props)
	{
		const int id = level.next(prop.type);
		const std::string name = std::string(prop.type) + std::to_string(id + 1);
		const int body = scene.onSurface(name, prop.type, id, prop.polar, prop.lift);
		level.image(body, prop.file, prop.height, prop.order, name + "Image");
	}
}
} // namespace

bool writeLevel1Scene(const std::string& path)
{
	SceneWriter scene(kRadius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	// The scene is written beside the generated skeletons: <root>/level_data/lvl1.json.
	level.setSkeletonRootFromScene(path);
	sky(scene, level);
	opening(scene, level);
	house(scene, level);
	lanterns(scene, level);
	hedgehog(level);
	bucketAndRose(scene, level);
	const int keyId = keyAndCrow(scene, level);
	cannon(scene, level);
	dryTree(level);
	park(scene, level, keyId);
	scenery(scene, level);
	props(scene, level);
	level.telescopeView("Telescope", 36.0f, 9.0f);
	level.parallax(1);
	return scene.write(path);
}
