// Level 22 ("lvl22.json"), in metres and degrees round its planet. The hero comes out of the
// light at the top (90°) and walks right (clockwise): the catcher's button and the catcher that
// holds the flying island up, the island on its rail, two saw platforms hung over the way whose
// saws run on them, the place where the Other, standing behind the portal, notices the hero, and
// the portal that ends the level.
#include "Level22Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kLevel22Radius = 16.0f;
const char* const kLevel22ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";

void level22Emitter(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	level.thing(name, "PhysicsParticles", polar, 0.2f, 0.2f, true);
}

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
		level22Emitter(level, name, 90.0f);
}

/// The button, the catcher and the island the catcher holds up on its radial rail.
void level22Island(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int button = scene.onSurface("ButtonCatcher", "ButtonCatcher", 0, 79.0f, 0.4f);
	scene.applicable(scene.box(button, 0.35f, 0.5f, true), kLevel22ActionSpot);
	level.skeleton(button, "Button/skeleton", "Button", 0.8f, 1.5f, "On");
	const int catcher = scene.onSurface("Catcher", "Catcher", 0, 75.0f, 0.5f);
	scene.box(catcher, 0.5f, 0.5f, true);
	level.skeleton(catcher, "Catcher/skeleton", "Catcher", 1.4f, 1.5f, "Off");

	const int island = scene.onSurface("IslandPrismatic", "PrismaticMechanism", level.next("PrismaticMechanism"), 68.0f,
	                                   2.0f, "{\"UpSpeed\": 1.0, \"DownSpeed\": 1.0}", b2_dynamicBody);
	b2Fixture* deck = scene.box(island, 1.6f, 0.25f, false);
	scene.ground(deck, "STONE");
	const int frame = scene.part(island, "Frame", b2Vec2(0.0f, 0.0f));
	scene.box(frame, 0.1f, 0.1f, true);
	scene.prismatic(frame, island, b2Vec2(0.0f, 1.0f), "PrismaticMechanismJoint", -1.5f, 1.5f, 0.0f, 1.0e5f);
	level.image(island, "textures/objects/wood.png", 0.5f, 1.0f, "IslandImage");
}

/// A platform over the way with its saw sliding on a rail and its blade turning.
void level22Saw(SceneWriter& scene, PlanetLevelBuilder& level, float polar)
{
	// Hung over the way: the hero walks beneath, the saw runs along the platform's top.
	const int platform = scene.onSurface("SawPlatform", "SawPlatform", level.next("SawPlatform"), polar, 3.0f);
	scene.ground(scene.box(platform, 1.4f, 0.2f, false), "STONE");
	level.image(platform, "textures/objects/machines/saw_rail.png", 0.4f, 1.0f, "SawRailImage");
	const int base = scene.onSurface("SawMotor", "SawMotor", level.next("SawMotor"), polar, 3.7f);
	scene.box(base, 0.1f, 0.1f, true);
	const int slide = scene.part(base, "Slide", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(slide, 0.2f, 0.2f, true);
	scene.prismatic(base, slide, b2Vec2(1.0f, 0.0f), "SawJoint", -1.0f, 1.0f, 4.0f, 1.0e5f);
	const int blade = scene.part(base, "Blade", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.flag(scene.circle(blade, 0.45f, true), "DamageFixture");
	scene.revolute(slide, blade, scene.body(slide)->GetPosition(), "SawMotorJoint", 10.0f, 1.0e4f);
	level.image(blade, "textures/objects/machines/saw.png", 0.9f, 1.2f, "SawImage");
}

/// The Other standing before the portal, the place where he notices the hero, and the portal.
void level22Portal(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("OtherEvent", "EventBody", 40.0f);
	const int other = scene.onSurface("Other", "OtherBro", level.next("OtherBro"), 20.0f, 0.85f, std::string(),
	                                  b2_dynamicBody);
	scene.body(other)->SetFixedRotation(true);
	scene.box(other, 0.35f, 0.8f, false, "Main");
	level.skeleton(other, "OtherBro/skeleton", "Other", 2.0f, 2.0f, "StandEmptyNormal", "Other");

	const int portal = scene.onSurface("Portal", "Portal", level.next("Portal"), 25.0f, 1.6f);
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
	level22Island(scene, level);
	level22Saw(scene, level, 58.0f);
	level22Saw(scene, level, 50.0f);
	level22Portal(scene, level);
	return scene.write(path);
}
