// Level 24 ("lvl24.json"), in metres and degrees round its planet, played with the knife. The hero
// comes out of the light at the top (90°) and walks right (clockwise): the spider bell with its
// eye lock over the open way, the spider gate, and the Other waiting at the end of the way. Behind
// the start (left of it) stand the two armoured monsters.
#include "Level24Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kLevel24Radius = 18.0f;

void level24Emitter(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	level.thing(name, "PhysicsParticles", polar, 0.2f, 0.2f, true);
}

void level24Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/menu/sky.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.playerKnife = true;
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
		level24Emitter(level, name, 90.0f);
}

/// The bell the spiders strike, its eye lock and the spider gate, left open on the way.
void level24BellGate(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int bell = scene.onSurface("SpiderBell", "Bell", level.next("Bell"), 72.0f, 0.7f, std::string(), b2_dynamicBody);
	scene.box(bell, 0.5f, 0.7f, true);
	const int anchor = scene.part(bell, "BellAnchor", b2Vec2(0.0f, 0.0f));
	scene.box(anchor, 0.1f, 0.1f, true);
	scene.weld(anchor, bell, "SpiderBellAnchor");
	scene.flag(scene.box(bell, 0.5f, 0.7f, true, "DamageFixture"), "Damageable");
	level.skeleton(bell, "Bell/skeleton", "ImageBell", 1.4f, 1.5f, "Wait");
	const int eye = level.thing("EyeLock", "EyeLock", 66.0f, 0.2f, 3.8f, true);
	level.skeleton(eye, "EyeLock/skeleton", "ImageEyeLock", 0.6f, 1.2f, "Closed", std::string(), false);
	// A side gate: closed, it bars a nook off the way, not the way itself.
	const int gate = level.thing("SpiderGate", "Gate", 64.0f, 0.3f, 1.6f, true);
	level.skeleton(gate, "GateBack/skeleton", "ImageGateBack", 3.2f, 0.5f, "Closed");
	level.skeleton(gate, "GateForward/skeleton", "ImageGateForward", 3.2f, 3.0f, "Closed");
}

void level24ArmorMonster(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "ArmorMonster", level.next("ArmorMonster"), polar, 1.22f,
	                                 "{\"State\": \"WAIT\", \"Life\": 3, \"BarrierLife\": 2, "
	                                 "\"MinFollowPlayerDistance\": 5.0, \"MinAttackDistance\": 2.5}",
	                                 b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = scene.box(body, 0.5f, 1.2f, false, "Main");
	main->SetFriction(0.0f);
	scene.flag(main, "Damageable");
	for (const char* arm : {"DamageArm1", "DamageArm2"})
	{
		const int piece = scene.part(body, arm, b2Vec2(0.0f, 0.0f), b2_kinematicBody);
		b2Fixture* fist = scene.box(piece, 0.2f, 0.2f, false, arm);
		scene.flag(fist, "DamageFixture");
	}
	level.skeleton(body, "creatures/ArmorMonster/skeleton", "Animation", 2.6f, 2.0f, "Wait", "Animation");
	ScenePicture strike(body, "", "bones_shake.plist", 3.0f, 3.0f, "AuraStrike");
	strike.typeName = "Particles";
	scene.picture(strike);
	for (const char* suffix : {"HitParticles", "AuraDamageParticles", "Parts", "GroundScratchLeft",
	                           "GroundScratchRight", "StrongGroundHit", "WeakGroundHit"})
		level24Emitter(level, name + suffix, polar);
}

/// The Other at the end of the way, the place where the hero meets him, and the camera point.
void level24Other(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("OtherEvent", "EventBody", 42.0f);
	level.thing("OtherCameraPoint", "RadialCameraPoint", 38.0f, 0.2f, 0.2f, true,
	            "{\"Order\": 1, \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, "
	            "\"ScaleTime\": 1.5}");
	const int other = scene.onSurface("Other", "OtherBro", level.next("OtherBro"), 38.5f, 0.85f, std::string(),
	                                  b2_dynamicBody);
	scene.body(other)->SetFixedRotation(true);
	scene.box(other, 0.35f, 0.8f, false, "Main");
	level.otherSword(other, b2Vec2(0.5f, 0.2f));
	level.skeleton(other, "OtherBro/skeleton", "Other", 2.0f, 2.0f, "StandEmptyNormal", "Other");
	level24Emitter(level, "OtherBlood", 38.5f);
}
} // namespace

bool writeLevel24Scene(const std::string& path)
{
	SceneWriter scene(kLevel24Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level24Start(scene, level);
	level24BellGate(scene, level);
	level24Other(scene, level);
	level24ArmorMonster(scene, level, "ArmorMonster1", 140.0f);
	level24ArmorMonster(scene, level, "ArmorMonster2", 160.0f);
	return scene.write(path);
}
