// Level 3 ("lvl3.json"), described in metres and degrees round its planet. The hero steps out of
// the light at the top and walks right (clockwise): past the burning lantern, up the lift over the
// rock wall, the place where the box of the previous level waits for those who earned it, to the
// working lighthouse that ends the level. Cliffs behind the start and past the lighthouse close
// the way round. Behind the start, before the cliff, stand a well with its bucket and a sakura
// tree with a key in its blossom; a tree lit by the moons stands by the way to the lift.
#include "Level3Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>
#include <utility>

namespace
{
constexpr float kRadius = 14.0f;

std::string cameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

void start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter1.png", 80.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	// Gravity pulls the hero: only a body so flagged is let through the lift's one-sided deck.
	scene.flag(scene.player(90.0f), "IsGravityApplicable");
	level.playerEffects();
	// The level's state file: the end of the intro is the point a continue comes back to.
	level.checkPoint("CheckPoint", 93.0f);
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	const int cliff = level.thing("StartCliff", "Object", 105.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock.png", 8.0f, 1.0f, "StartCliffImage");
	const int lantern = level.thing("LanternLight", "LanternLight", 78.0f, 0.1f, 1.2f, true);
	level.skeleton(lantern, "LanternLight/skeleton", "LanternLight", 2.4f, 0.4f, "Off");
}

std::string level3Item(const std::string& type)
{
	// Held by the well or the tree until they give it: hidden from the start.
	return "{\"InventoryObject\": {\"TypeName\": \"" + type + "\", \"InventoryObjectState\": \"Hidden\"}}";
}

/// What the hero may find behind the start: the well winds its bucket up at his Action and sets
/// it down on its near side, and the sakura hands him the key from its blossom and goes dark.
/// Neither stands in his way; nothing further on asks for the bucket or the key.
void wellAndSakura(SceneWriter& scene, PlanetLevelBuilder& level)
{
	constexpr float kWellPolar = 95.0f;
	const int bucketId = level.next("SpineInventoryObject");
	const int bucket = scene.onSurface("WellBucket", "SpineInventoryObject", bucketId, kWellPolar, 0.3f,
	                                   level3Item("BUCKET"));
	scene.box(bucket, 0.3f, 0.3f, true);
	level.skeleton(bucket, "items/Bucket/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	const int well = scene.onSurface("Well", "Well", level.next("Well"), kWellPolar, 0.8f);
	scene.box(well, 0.7f, 0.8f, true);
	// The bucket is in the well from the start; taken back, it comes out at the spawn place.
	// Reached from before the well only, apart from the tree's reach.
	scene.applicable(scene.box(well, 0.6f, 1.0f, true),
	                 "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": ["
	                 "{\"GUID\": \"SpineInventoryObject_" + std::to_string(bucketId) +
	                     "\", \"Action\": \"Spawn\", \"IsUsed\": true}]}}");
	// On the start's side of the well, where the hero turns back to.
	const float spawnAside = 1.3f;
	scene.part(well, "WellSpawnBody", b2Vec2(spawnAside, -0.5f));
	level.skeleton(well, "setpieces/Well/skeleton", "Well", 1.6f, 0.5f, "Ready");

	constexpr float kSakuraPolar = 100.0f;
	const int keyId = level.next("SpineInventoryObject");
	const int key = scene.onSurface("SakuraKey", "SpineInventoryObject", keyId, kSakuraPolar, 1.5f, level3Item("KEY"));
	scene.box(key, 0.3f, 0.3f, true);
	level.skeleton(key, "items/Key/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	const int tree = scene.onSurface("Sakura", "Sacura", level.next("Sacura"), kSakuraPolar, 1.5f);
	scene.box(tree, 0.3f, 1.5f, true);
	scene.applicable(scene.box(tree, 0.5f, 1.5f, true),
	                 "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": ["
	                 "{\"GUID\": \"SpineInventoryObject_" + std::to_string(keyId) +
	                     "\", \"Action\": \"Get\", \"IsUsed\": true}]}}");
	level.skeleton(tree, "scenery/Sacura/skeleton", "ImageSacura", 3.0f, -0.3f, "On");
}

/// A tree that the moons light, behind the way before the lift: drawn only.
void moonlitTree(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int tree = scene.onSurface("TreeLightBossMoon", "TreeLightBossMoon", level.next("TreeLightBossMoon"), 85.5f,
	                                 1.4f);
	level.image(tree, "textures/objects/tree_light.png", 2.8f, -0.4f, "TreeLightImage");
}

/// A rock wall across the way, too high to jump, and the lift at its near side that carries the
/// hero up to its top: a kinematic plate that waits at the ground and at the top in turn.
void lift(SceneWriter& scene, PlanetLevelBuilder& level)
{
	constexpr float kWallPolar = 80.0f;
	constexpr float kWallHalf = 0.5f;
	constexpr float kWallTop = 3.0f;
	constexpr float kPlateHalf = 0.6f;
	constexpr float kPlateThick = 0.1f;
	level.block("LiftWall", kWallPolar, kWallHalf, kWallTop);
	// Beside the wall, a hand's width off it, so the plate never rubs on the rock.
	const float polar = kWallPolar + (kWallHalf + kPlateHalf + 0.05f) / kRadius * 57.29578f;
	// At the ground its top is flush with the way (a kinematic plate passes through the planet).
	const float low = 0.02f - kPlateThick;
	const int plate = scene.onSurface("LiftPlatform", "MovingPlatform", level.next("MovingPlatform"), polar, low,
	                                  std::string(), b2_kinematicBody);
	// The deck is one-sided: solid to whoever stands on it, but coming down it passes through a hero
	// standing under it instead of pressing him into the ground.
	b2Fixture* deck = scene.box(plate, kPlateHalf, kPlateThick, false, "OneSidePlatformMainFixture", "LiftDeck");
	scene.flag(deck, "IsOneSidePlatform");
	scene.ground(deck, "METAL");
	// The hero standing on it is carried with it.
	scene.flag(deck, "MovingPlatform");
	// The zone that lets him through reaches from the deck's middle to well under it: a rider on top
	// stays clear of it, while a hero passed through is let go only with his feet in the deck's top
	// half, which lifts him onto it. At the ground its top stays under the way, so a hero walking on
	// from the side steps onto the deck.
	constexpr float kZoneDepth = 0.6f;
	const float zoneHalf = 0.5f * (kPlateThick + kZoneDepth);
	scene.flag(scene.box(plate, kPlateHalf, zoneHalf, true, "OneSidePlatformSensorFixture", "LiftDeckZone",
	                     b2Vec2(0.0f, -zoneHalf)),
	           "IsOneSidePlatform");
	level.imageAlong(plate, "textures/objects/machines/moving_platform.png", 2.0f * kPlateThick,
	                 2.0f * kPlateThick * 128.0f / 24.0f, kPlateHalf, 1.0f, "LiftPlatformImage");
	// Long waits at both ends: time enough to step on at the ground and off at the top. The first
	// trip goes to the second point, where it already stands: it waits at the ground first.
	const std::pair<int, float> stops[] = {{1, kWallTop + 0.02f - low}, {2, 0.0f}};
	for (const auto& stop : stops)
	{
		const int point = scene.part(plate, "MovePoint", b2Vec2(0.0f, stop.second));
		scene.number(point, "ObjectID", stop.first);
		scene.text(point, "CustomProperty", "{\"Speed\": 1.0, \"Delay\": 2.5}");
	}
}

/// The box that came through the portal of the previous level: a crate on its dragging plate.
void portalBox(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const float half = 0.5f;
	const int id = level.next("DraggableBox");
	const int crate = scene.onSurface("PortalBox", "DraggableBox", id, 62.0f, half + 0.12f,
	                                  "{\"DragFriction\": 0.1}", b2_dynamicBody);
	scene.ground(scene.box(crate, half, half, false), "STONE");
	scene.flag(crate, "IsGravityApplicable");
	const int plate = scene.part(crate, "GroundBody", b2Vec2(0.0f, -half), b2_dynamicBody);
	scene.box(plate, half, 0.05f, false, "GroundFixture");
	scene.flag(plate, "IsGravityApplicable");
	scene.weld(crate, plate, "PortalBoxWeld");
	level.image(crate, "textures/objects/draggable_box.png", 2.0f * half, 1.5f, "image0");
}

void lighthouse(PlanetLevelBuilder& level)
{
	const int tower = level.thing("Lighthouse", "Lighthouse", 35.0f, 1.0f, 3.2f, true);
	level.skeleton(tower, "setpieces/Lighthouse/skeleton", "Lighthouse", 6.4f, 2.0f, "Working");
	level.lighthouseEffects(tower, -3.0f, PlanetLevelBuilder::kLighthouseLamp);
	// The lighthouse is acted on at its door.
	level.actionSpot(tower, 35.0f, 3.2f, 38.0f, 0.8f, 1.2f);
	level.thing("LighthouseLightCameraPoint", "RadialCameraPoint", 35.0f, 0.2f, 0.2f, true, cameraPoint(1));
	level.lightDeparture(36.0f);
	const int cliff = level.thing("Cliff", "Object", 24.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock.png", 8.0f, 1.0f, "CliffImage");
}
} // namespace

bool writeLevel3Scene(const std::string& path)
{
	SceneWriter scene(kRadius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	start(scene, level);
	wellAndSakura(scene, level);
	moonlitTree(scene, level);
	lift(scene, level);
	portalBox(scene, level);
	lighthouse(level);
	level.parallax(1);
	return scene.write(path);
}
