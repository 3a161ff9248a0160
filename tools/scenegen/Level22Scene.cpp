// Level 22 ("lvl22.json"), in metres and degrees round its planet. The hero comes out of the
// light at the top (90°) and walks right (clockwise): the catcher's battery lying on the way, the
// catcher it switches on and the button that then sends the flying island down from the top of
// its rail; from the lowered island two saw platforms, their blades hung beneath them, step up to
// a plateau too high to jump, where the Other, standing behind the portal, notices the hero, and
// the portal ends the level. Cliffs close the way round at both ends.
#include "Level22Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <box2d/box2d.h>

#include <string>

namespace
{
constexpr float kLevel22Radius = 16.0f;
const char* const kLevel22ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
constexpr float kLevel22BatteryPolar = 83.0f;
constexpr float kLevel22CatcherPolar = 78.0f;
constexpr float kLevel22ButtonPolar = 75.0f;
constexpr float kLevel22IslandPolar = 67.0f;
constexpr float kLevel22IslandHalfWidth = 1.2f;
constexpr float kLevel22IslandHalfThickness = 0.25f;
// The island's deck lowered, and how far it rises above that.
constexpr float kLevel22IslandLowTop = 1.2f;
constexpr float kLevel22IslandTravel = 5.5f;
constexpr float kLevel22SawHalfWidth = 1.4f;
// How far a saw's slide runs either side of the middle: its blade (0.45 m) ends 0.1 m short of
// the platform's edge.
constexpr float kLevel22SawTravel = 0.85f;
// The plateau too high to jump that the portal stands on, and the cliffs closing both ends.
constexpr float kLevel22PlateauPolar = 34.0f;
constexpr float kLevel22PlateauTop = 5.1f;
constexpr float kLevel22CliffTop = 12.0f;

void level22Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/menu/sky.png", 90.0f, -5.0f, "Sky1");
	level.thing("PlayerAppearing", "Object", 90.0f, 0.2f, 0.2f, true);
	scene.player(90.0f);
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	const int aura = scene.onSurface("PlayerLightAura", "PlayerLightAura", level.next("PlayerLightAura"), 90.0f, 1.0f,
	                                 std::string(), b2_kinematicBody);
	scene.box(aura, 0.2f, 0.2f, true);
	const int checkPoint = level.thing("CheckPoint", "CheckPoint", 86.0f, 0.3f, 0.6f, true);
	level.skeleton(checkPoint, "CheckPoint/skeleton", "CheckPoint0", 1.4f, 1.0f, "Wait");
	for (const char* name : {"PlayerParts", "PlayerBlood", "PlayerKnifeGroundHit", "PlayerKnifeWeakGroundHit",
	                         "PlayerKnifeWeakGroundScratchLeft", "PlayerKnifeWeakGroundScratchRight"})
		level.emitter(name, 90.0f);
}

/// The catcher's battery lying on the way, the catcher it switches on, the button that then
/// sends the island down, and the island itself, high on its radial rail until then.
void level22Island(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int batteryId = level.next("SpineInventoryObject");
	const int battery = scene.onSurface("Battery", "SpineInventoryObject", batteryId, kLevel22BatteryPolar, 0.3f,
	                                    "{\"InventoryObject\": {\"TypeName\": \"CATCHER_BATTERY\", "
	                                    "\"InventoryObjectState\": \"InWorld\"}}");
	scene.box(battery, 0.3f, 0.3f, true);
	level.skeleton(battery, "items/Battery/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);

	const int catcher = scene.onSurface("Catcher", "Catcher", 0, kLevel22CatcherPolar, 0.5f);
	scene.box(catcher, 0.5f, 0.5f, true);
	// The battery goes in and comes out again: out, the catcher switches off and the island rises.
	scene.applicable(scene.box(catcher, 0.6f, 1.0f, true),
	                 "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": ["
	                 "{\"GUID\": \"SpineInventoryObject_" + std::to_string(batteryId) + "\", \"Action\": \"All\"}]}}");
	// Where an overload would blast.
	scene.flag(scene.box(catcher, 0.9f, 0.9f, true), "DamageFixture");
	level.skeleton(catcher, "Catcher/skeleton", "Catcher", 1.4f, 1.5f, "Off");

	const int button = scene.onSurface("ButtonCatcher", "ButtonCatcher", 0, kLevel22ButtonPolar, 0.4f);
	scene.applicable(scene.box(button, 0.35f, 0.5f, true), kLevel22ActionSpot);
	level.skeleton(button, "Button/skeleton", "Button", 0.8f, 1.5f, "On");

	// Built at the top of its rail; lowered, its deck is a jump up from the ground and the first
	// saw platform a jump up from its deck.
	const float upperLift = kLevel22IslandLowTop - kLevel22IslandHalfThickness + kLevel22IslandTravel;
	const int island = scene.onSurface("IslandPrismatic", "IslandPrismatic", level.next("IslandPrismatic"),
	                                   kLevel22IslandPolar, upperLift, "{\"UpSpeed\": 1.0, \"DownSpeed\": -2.0}",
	                                   b2_dynamicBody);
	scene.ground(scene.box(island, kLevel22IslandHalfWidth, kLevel22IslandHalfThickness, false), "STONE");
	const int frame = scene.part(island, "Frame", b2Vec2(0.0f, 0.0f));
	scene.box(frame, 0.1f, 0.1f, true);
	scene.prismatic(frame, island, b2Vec2(0.0f, 1.0f), "PrismaticMechanismJoint", -kLevel22IslandTravel, 0.0f, 0.0f,
	                1.0e5f);
	// The rock hangs under the deck: the picture's grassy top edge is the deck's top.
	ScenePicture rock(island, "textures/objects/machines/island.png", "", 4.0f * kLevel22IslandHalfThickness, 1.0f,
	                  "IslandImage");
	rock.centre = b2Vec2(0.0f, -kLevel22IslandHalfThickness);
	scene.picture(rock);

	// The winch the island hangs from, at the top of its rail: drawn, never in the way.
	const float winchLift = upperLift + kLevel22IslandHalfThickness + 1.2f;
	const int winch = scene.onSurface("IslandMechanizm", "IslandMechanizm", level.next("IslandMechanizm"),
	                                  kLevel22IslandPolar, winchLift);
	scene.box(winch, 0.4f, 0.4f, true);
	level.image(winch, "textures/objects/machines/island_mechanism.png", 0.8f, 0.9f, "MechanizmImage");
}

/// A platform in the air with its saw hung under it, sliding to and fro and turning: a step on
/// the way up, and a blade for whoever walks beneath.
void level22Saw(SceneWriter& scene, PlanetLevelBuilder& level, float polar, float top)
{
	constexpr float kHalfThickness = 0.2f;
	const float centre = top - kHalfThickness;
	const int platform = scene.onSurface("SawPlatform", "SawPlatform", level.next("SawPlatform"), polar, centre);
	scene.ground(scene.box(platform, kLevel22SawHalfWidth, kHalfThickness, false), "STONE");
	level.image(platform, "textures/objects/machines/saw_rail.png", 0.4f, 1.0f, "SawRailImage");
	const int base = scene.onSurface("SawMotor", "SawMotor", level.next("SawMotor"), polar,
	                                 centre - kHalfThickness - 0.55f);
	scene.box(base, 0.1f, 0.1f, true);
	const int slide = scene.part(base, "Slide", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(slide, 0.2f, 0.2f, true);
	// The blade stays under its platform at both ends of its run, and the run is long enough that
	// at the script's speed each way takes over 0.4 s.
	scene.prismatic(base, slide, b2Vec2(1.0f, 0.0f), "SawJoint", -kLevel22SawTravel, kLevel22SawTravel, 4.0f, 1.0e5f);
	const int blade = scene.part(base, "Blade", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.flag(scene.circle(blade, 0.45f, true), "DamageFixture");
	scene.revolute(slide, blade, scene.body(slide)->GetPosition(), "SawMotorJoint", 10.0f, 1.0e4f);
	level.image(blade, "textures/objects/machines/saw.png", 0.9f, 1.2f, "SawImage");
}

/// The plateau with the Other standing behind the portal, the place where he notices the hero,
/// and the cliff at its far end.
void level22Portal(SceneWriter& scene, PlanetLevelBuilder& level)
{
	for (int i = 0; i < 4; ++i)
		level.block("Plateau" + std::to_string(i), kLevel22PlateauPolar - 8.0f * static_cast<float>(i),
		             1.6f, kLevel22PlateauTop);
	level.block("FarCliff", kLevel22PlateauPolar - 30.0f, 0.8f, kLevel22CliffTop);

	const int event = scene.onSurface("OtherEvent", "EventBody", level.next("EventBody"), 30.0f,
	                                  kLevel22PlateauTop + 1.5f);
	scene.box(event, 0.4f, 1.5f, true);
	const int other = scene.onSurface("Other", "OtherBro", level.next("OtherBro"), 16.0f, kLevel22PlateauTop + 0.85f,
	                                  std::string(), b2_dynamicBody);
	scene.body(other)->SetFixedRotation(true);
	scene.box(other, 0.35f, 0.8f, false, "Main");
	// His sword's edge, should he ever swing it.
	const int sword = scene.part(other, "SwordBody", b2Vec2(0.5f, 0.2f), b2_kinematicBody);
	scene.flag(scene.box(sword, 0.1f, 0.6f, true, "Sword"), "DamageFixture");
	level.skeleton(other, "OtherBro/skeleton", "Other", 2.0f, 2.0f, "StandEmptyNormal", "Other", false);

	const int portal = scene.onSurface("Portal", "Portal", level.next("Portal"), 22.0f, kLevel22PlateauTop + 1.6f);
	scene.box(portal, 0.8f, 1.4f, true);
	for (const char* emitter : {"PortalCenter", "Portal", "PortalBounds", "PortalEnter"})
	{
		const std::string file = std::string(emitter) == "PortalCenter"   ? "portal_center.plist"
		                         : std::string(emitter) == "PortalBounds" ? "portal_bounds.plist"
		                         : std::string(emitter) == "PortalEnter"  ? "portal_enter.plist"
		                                                                   : "portal.plist";
		ScenePicture particles(portal, "", file, 2.0f, 1.6f, emitter);
		particles.typeName = "Particles";
		scene.picture(particles);
	}
	level.image(portal, "textures/objects/portal/portal_swirl.png", 3.0f, 1.4f, "Image1");
	level.image(portal, "textures/objects/portal/portal_core.png", 2.0f, 1.5f, "Image2");
}
} // namespace

bool writeLevel22Scene(const std::string& path)
{
	SceneWriter scene(kLevel22Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level22Start(scene, level);
	level.block("StartCliff", 100.0f, 0.8f, kLevel22CliffTop);
	level22Island(scene, level);
	level22Saw(scene, level, 55.5f, 2.5f);
	level22Saw(scene, level, 44.5f, 3.8f);
	level22Portal(scene, level);
	level.parallax(3);
	return scene.write(path);
}
