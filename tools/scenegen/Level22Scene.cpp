// Level 22 ("lvl22.json"), in metres and degrees round its planet. The hero comes out of the
// light at the top (90°) and walks right (clockwise): the catcher's battery lying on the way, the
// catcher it switches on and the button that then sends the flying island down from the top of
// its rail; from the lowered island two saw platforms, their blades hung beneath them, step up to
// a plateau too high to jump, where the Other, standing behind the portal, notices the hero, and
// the portal ends the level. Cliffs close the way round at both ends. Behind the start (left of
// it) a plank bridge drops between its posts, and past it a gravity point holds a fly island in
// its pull, out of reach of a plain jump.
#include "Level22Scene.h"
#include "ChapterThreeEffects.h"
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
// Behind the start: the cliff far enough back to leave room for the bridge and the gravity point.
constexpr float kLevel22StartCliffPolar = 120.0f;
constexpr float kLevel22BridgePolar = 96.5f;
constexpr float kLevel22BridgeHalfLength = 1.2f;
// Where the bridge hangs before it drops.
constexpr float kLevel22BridgeDrop = 0.8f;
// The pull's centre and reach: from the ground under it the hero is inside, the bridge is not.
constexpr float kLevel22GravityPolar = 108.0f;
constexpr float kLevel22GravityLift = 2.4f;
constexpr float kLevel22GravityRadius = 2.6f;
// The fly island's deck: above a plain jump (2 m), within the pull's (3.6 m at least).
constexpr float kLevel22FlyIslandPolar = 110.0f;
constexpr float kLevel22FlyIslandTop = 3.0f;
constexpr float kLevel22FlyIslandHalfWidth = 1.05f;

void level22Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter4.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	// The knife, whose blows on the ground the level's script answers with a shake.
	scene.playerKnife = true;
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.lightAura(90.0f);
	level.checkPoint("CheckPoint", 86.0f);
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
	level.catcherOnPlinth(catcher);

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

	// Between the button and the island, where the hero runs for his jump onto the lowered deck:
	// a continue from here finds the island down.
	level.checkPoint("CheckPoint", kLevel22IslandPolar + 6.5f);

	// The winch the island hangs from, at the top of its rail: drawn, never in the way.
	const float winchLift = upperLift + kLevel22IslandHalfThickness + 1.2f;
	const int winch = scene.onSurface("IslandMechanizm", "IslandMechanizm", level.next("IslandMechanizm"),
	                                  kLevel22IslandPolar, winchLift);
	scene.box(winch, 0.4f, 0.4f, true);
	level.image(winch, "textures/objects/machines/island_mechanism.png", 0.8f, 0.9f, "MechanizmImage");
	// The island's rail, from the winch's axle down into the ground, behind the island that runs
	// along it.
	level.supportDown(winch, "textures/objects/supports/post.png", 1.2f, 0.0f, 0.0f, 0.5f, "MechanizmSupport");
}

/// Behind the start, the plank bridge between its two posts: it hangs over the ground until the
/// level begins and then drops into place, thumping once, a low step on the way to the pull.
void level22Bridge(SceneWriter& scene, PlanetLevelBuilder& level)
{
	constexpr float kPostHalfHeight = 0.55f;
	constexpr float kPostHalfWidth = 0.12f;
	const float postPolar = kLevel22BridgeHalfLength / kLevel22Radius * 57.29578f + 0.6f;
	for (const float side : {-1.0f, 1.0f})
	{
		const int post = level.thing(side < 0.0f ? "BridgeHolderRight" : "BridgeHolderLeft", "BridgeHolder",
		                             kLevel22BridgePolar + side * postPolar, kPostHalfWidth, kPostHalfHeight, true);
		level.image(post, "textures/objects/scenery/pile.png", 2.0f * kPostHalfHeight + 0.1f, 0.8f,
		            side < 0.0f ? "BridgeHolderRightImage" : "BridgeHolderLeftImage");
	}
	constexpr float kHalfThickness = 0.06f;
	const int bridge = scene.onSurface("Bridge", "Bridge", level.next("Bridge"), kLevel22BridgePolar,
	                                   kLevel22BridgeDrop, std::string(), b2_dynamicBody);
	// It drops straight and lies still under the hero's steps: the round ground would rock it.
	scene.body(bridge)->SetFixedRotation(true);
	b2Fixture* planks = scene.box(bridge, kLevel22BridgeHalfLength, kHalfThickness, false, "BridgeFixture",
	                              "BridgeFixture");
	// Bevelled ends the hero walks up, as onto a ramp.
	const b2Vec2 corners[] = {{-kLevel22BridgeHalfLength, -kHalfThickness},
	                          {kLevel22BridgeHalfLength, -kHalfThickness},
	                          {kLevel22BridgeHalfLength - 0.3f, kHalfThickness},
	                          {-kLevel22BridgeHalfLength + 0.3f, kHalfThickness}};
	static_cast<b2PolygonShape*>(planks->GetShape())->Set(corners, 4);
	planks->SetDensity(20.0f);
	scene.body(bridge)->ResetMassData();
	scene.ground(planks, "WOOD");
	level.imageAlong(bridge, "textures/objects/wood.png", 2.0f * kHalfThickness + 0.04f, 0.8f,
	                 kLevel22BridgeHalfLength, 1.1f, "BridgeImage");
}

/// The gravity point past the bridge, its aura drawn as far as it pulls and its six bursts each on
/// a body of its own (a burst is moved to where the hero crosses the rim), and the fly island it
/// holds up: a deck a plain jump does not reach and a jump inside the pull does.
void level22Gravity(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int point = scene.onSurface("GravityPoint", "Gravity", level.next("Gravity"), kLevel22GravityPolar,
	                                  kLevel22GravityLift,
	                                  "{\"Radius\": " + std::to_string(kLevel22GravityRadius) + "}");
	level.image(point, "textures/objects/gravity/aura.png", 2.0f * kLevel22GravityRadius, 0.4f, "Aura");
	for (const char* kind : {"Enter", "Exit"})
		for (int i = 1; i <= 3; ++i)
		{
			const std::string name = std::string(kind) + "Particles" + std::to_string(i);
			const int holder = scene.part(point, name + "Body", b2Vec2(0.0f, 0.0f));
			level.particles(holder, std::string(kind) == "Enter" ? "gravity_enter.plist" : "gravity_exit.plist", 1.0f,
			                0.0f, name);
		}

	constexpr float kHalfThickness = 0.2f;
	// The picture is 192 x 128 pixels with its grass 27 pixels from the top: that line is the deck.
	constexpr float kPictureHeight = 1.6f;
	const int island = scene.onSurface("FlyIsland", "FlyIsland", level.next("FlyIsland"), kLevel22FlyIslandPolar,
	                                   kLevel22FlyIslandTop - kHalfThickness);
	scene.ground(scene.box(island, kLevel22FlyIslandHalfWidth, kHalfThickness, false), "STONE");
	ScenePicture rock(island, "textures/objects/gravity/fly_island.png", "", kPictureHeight, 1.0f, "FlyIslandImage");
	rock.centre = b2Vec2(0.0f, kHalfThickness - (0.5f - 27.0f / 128.0f) * kPictureHeight);
	scene.picture(rock);
}

/// A platform in the air with its saw hung under it, sliding to and fro and turning: a step on
/// the way up, and a blade for whoever walks beneath.
void level22Saw(SceneWriter& scene, PlanetLevelBuilder& level, float polar, float top)
{
	constexpr float kHalfThickness = 0.2f;
	const float centre = top - kHalfThickness;
	const int platform = scene.onSurface("SawPlatform", "SawPlatform", level.next("SawPlatform"), polar, centre);
	scene.ground(scene.box(platform, kLevel22SawHalfWidth, kHalfThickness, false), "STONE");
	// The deck picture is as long as the platform: seven times its height.
	level.image(platform, "textures/objects/machines/saw_deck.png", 2.0f * kHalfThickness, 1.0f, "SawRailImage");
	static_assert(kLevel22SawHalfWidth == 7.0f * kHalfThickness, "the deck's picture spans the platform");
	// Hung from chains near its ends, up out of the view.
	for (const float x : {-1.1f, 1.1f})
		level.supportUp(platform, "textures/objects/supports/chain.png", 1.0f, x, kHalfThickness - 0.05f, 0.5f,
		                x < 0.0f ? "SawRailSupportNear" : "SawRailSupportFar");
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
	// The blade's hanger: a rod from its axle up into the deck's rail, running with it.
	ScenePicture hanger(slide, "textures/objects/supports/post.png", "", 0.6f, 1.1f, "SawHangerSupport");
	hanger.centre = b2Vec2(0.0f, 0.3f);
	scene.picture(hanger);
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
	chapterThreeOtherEffects(level, other);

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
	level.block("StartCliff", kLevel22StartCliffPolar, 0.8f, kLevel22CliffTop);
	level22Bridge(scene, level);
	level22Gravity(scene, level);
	level22Island(scene, level);
	level22Saw(scene, level, 55.5f, 2.5f);
	level22Saw(scene, level, 44.5f, 3.8f);
	level22Portal(scene, level);
	level.parallax(3);
	// At the portal on the plateau, where the hero leaves; placed last, so the bodies
	// before it keep their order.
	level.lightDeparture(22.0f, kLevel22PlateauTop + PlanetLevelBuilder::kLightMarkLift);
	return scene.write(path);
}
