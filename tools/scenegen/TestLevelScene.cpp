// The developers' playground "lvlTest.json", in metres and degrees round a planet of radius 12:
// five boxes on the top, the player right of them (18°) with a box to push just ahead, and on
// the free lower half one creature of each walking kind, 50° apart so that a fight with one never
// wakes the next: the fly monster (160°), the armour monster (210°), the dog (260°) and the
// headless (310°). Each keeps its counter-clockwise side free: the level's F4 key puts the
// player there.
#include "TestLevelScene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <cmath>
#include <string>

namespace
{
constexpr float kTestRadius = 12.0f;

/// A box the player drags or pushes: a crate on the plate that carries its dragging friction.
void testBox(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar, float half,
             const std::string& custom)
{
	const float plateHalf = 0.05f;
	const int id = level.next("DraggableBox");
	const int crate =
		scene.onSurface(name, "DraggableBox", id, polar, half + 2.0f * plateHalf + 0.02f, custom, b2_dynamicBody);
	scene.ground(scene.box(crate, half, half, false), "STONE");
	scene.flag(crate, "IsGravityApplicable");
	const int plate = scene.part(crate, "GroundBody", b2Vec2(0.0f, -half), b2_dynamicBody);
	scene.box(plate, half, plateHalf, false, "GroundFixture")->SetDensity(8.0f);
	scene.flag(plate, "IsGravityApplicable");
	scene.weld(crate, plate, name + "Weld");
	level.image(crate, "textures/objects/draggable_box.png", 2.0f * half, 1.5f, name + "Image");
}

/// The creature's named companions ("<name>BloodHit", ...): emitters beside it.
void testEmitters(PlanetLevelBuilder& level, const std::string& name, float polar,
                  std::initializer_list<const char*> suffixes)
{
	for (const char* suffix : suffixes)
		level.thing(name + suffix, "PhysicsParticles", polar, 0.2f, 0.2f, true);
}

/// A particle file drawn on the creature's body under the part name it looks up.
void testParticlePart(SceneWriter& scene, int body, const std::string& file, const std::string& name)
{
	ScenePicture particles(body, "", file, 3.0f, 3.0f, name);
	particles.typeName = "Particles";
	scene.picture(particles);
}

/// The creature's upright main body, its fixture taking blows.
int testCreatureBody(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, const std::string& type,
                     float polar, float halfWidth, float halfHeight, const std::string& custom)
{
	const int body = scene.onSurface(name, type, level.next(type), polar, halfHeight + 0.02f, custom, b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = scene.box(body, halfWidth, halfHeight, false, "Main");
	main->SetFriction(0.0f);
	scene.flag(main, "Damageable");
	return body;
}

/// A weapon body the creature moves with its bones; its fixture deals the blows.
void testWeapon(SceneWriter& scene, int owner, const std::string& typeName, b2BodyType type = b2_kinematicBody)
{
	const int weapon = scene.part(owner, typeName, b2Vec2(0.0f, 0.0f), type);
	// Not a sensor: the damage pass asks a weapon again at every step it touches.
	b2Fixture* blade = scene.box(weapon, 0.2f, 0.2f, false, typeName);
	blade->SetDensity(0.1f);
	scene.flag(blade, "DamageFixture");
	if (type == b2_dynamicBody)
		scene.body(weapon)->SetGravityScale(0.0f);
}

void testHeadless(SceneWriter& scene, PlanetLevelBuilder& level, float polar)
{
	const std::string name = "Headless1";
	const int body = testCreatureBody(scene, level, name, "Headless", polar, 0.35f, 0.9f,
	                                  "{\"InitialState\": \"SIT\", \"Direction\": \"LEFT\", \"Life\": 3, "
	                                  "\"MinDistanceToStand\": 4.0, \"MinDistanceToFollowPlayer\": 8.0, "
	                                  "\"MinDistanceToAttack\": 1.3}");
	testWeapon(scene, body, "LeftDamageBody");
	testWeapon(scene, body, "RightDamageBody");
	level.skeleton(body, "creatures/Headless/skeleton", "HeadlessImage", 2.0f, 2.0f, "Sit", "HeadlessImage");
	testEmitters(level, name, polar, {"BloodHit", "BloodDead", "Parts"});
}

void testDog(SceneWriter& scene, PlanetLevelBuilder& level, float polar)
{
	const std::string name = "Dog1";
	const int body = testCreatureBody(scene, level, name, "Dog", polar, 0.6f, 0.4f,
	                                  "{\"InitialState\": \"STAND\", \"Direction\": \"LEFT\", \"Life\": 3, "
	                                  "\"MinDistanceToStand\": 7.0, \"MinDistanceToBark\": 6.0, "
	                                  "\"MinDistanceToRunAway\": 4.0, \"MinDistanceToStartGrowl\": 2.5, "
	                                  "\"MinDistanceToBite\": 1.5, \"WalkSpeed\": 2.0, \"RunSpeed\": 4.0, "
	                                  "\"DashSpeed\": 6.0, \"MinGrowlNumber\": 1, \"MaxGrowlNumber\": 2}");
	// Dynamic, so that they meet static doors too; the dog places them every step.
	testWeapon(scene, body, "LeftMaxilla", b2_dynamicBody);
	testWeapon(scene, body, "RightMaxilla", b2_dynamicBody);
	level.skeleton(body, "creatures/Dog/skeleton", "Dog", 1.1f, 2.0f, "Stay", "Dog");
	testEmitters(level, name, polar, {"BloodHit", "Parts"});
}

void testArmorMonster(SceneWriter& scene, PlanetLevelBuilder& level, float polar)
{
	const std::string name = "Armor1";
	const int body = testCreatureBody(scene, level, name, "ArmorMonster", polar, 0.5f, 1.2f,
	                                  "{\"State\": \"WAIT\", \"Life\": 3, \"BarrierLife\": 2, "
	                                  "\"MinFollowPlayerDistance\": 6.0, \"MinAttackDistance\": 2.5}");
	testWeapon(scene, body, "DamageArm1");
	testWeapon(scene, body, "DamageArm2");
	level.skeleton(body, "creatures/ArmorMonster/skeleton", "Animation", 2.6f, 2.0f, "Wait", "Animation");
	testParticlePart(scene, body, "bones_shake.plist", "AuraStrike");
	testEmitters(level, name, polar,
	             {"HitParticles", "AuraDamageParticles", "Parts", "GroundScratchLeft", "GroundScratchRight",
	              "StrongGroundHit", "WeakGroundHit"});
}

void testFlyMonster(SceneWriter& scene, PlanetLevelBuilder& level, float polar)
{
	const std::string name = "Flier1";
	const int body = testCreatureBody(scene, level, name, "FlyMonster", polar, 0.4f, 0.8f,
	                                  "{\"State\": \"SIT\", \"Life\": 2, \"MinWakeUpDistance\": 5.0, "
	                                  "\"MinAttackDistance\": 3.0}");
	testWeapon(scene, body, "DamageBody1");
	testWeapon(scene, body, "DamageBody2");
	level.skeleton(body, "creatures/FlyMonster/skeleton", "FlyMonster", 1.8f, 2.0f, "Sit", "FlyMonster");
	testParticlePart(scene, body, "pile_landing_dust.plist", "DamageParticles1");
	testParticlePart(scene, body, "pile_landing_dust.plist", "DamageParticles2");
	testParticlePart(scene, body, "pile_dust.plist", "DustLeft");
	testParticlePart(scene, body, "pile_dust.plist", "DustRight");
	testEmitters(level, name, polar, {"HitParticles", "Parts"});
}
} // namespace

bool writeTestLevelScene(const std::string& path)
{
	SceneWriter scene(kTestRadius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	const int boxes = 5;
	for (int i = 0; i < boxes; ++i)
		testBox(scene, level, "box" + std::to_string(i), 45.0f + 90.0f * static_cast<float>(i) / (boxes - 1),
		        0.5f + 0.1f * static_cast<float>(i), std::string());
	const float playerPolar = 18.0f;
	scene.player(playerPolar);
	level.playerEffects();
	// The box to push, 2.5 m ahead of the player on its right.
	testBox(scene, level, "pushBox", playerPolar - 2.5f / kTestRadius * 180.0f / static_cast<float>(M_PI), 0.5f,
	        "{\"DragFriction\": 0.1}");
	testFlyMonster(scene, level, 160.0f);
	testArmorMonster(scene, level, 210.0f);
	testDog(scene, level, 260.0f);
	testHeadless(scene, level, 310.0f);
	return scene.write(path);
}
