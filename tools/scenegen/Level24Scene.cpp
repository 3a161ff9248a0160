// Level 24 ("lvl24.json"), in metres and degrees round its planet, played with the knife. The hero
// comes out of the light at the top (90°) and walks right (clockwise): under the ledge where a
// spider sleeps, the bell it answers, the eye lock over the spider gate shut across the way, the
// fast headless that guards the way on beyond the gate, and the Other waiting at the end of the
// way before a cliff. Behind the start (left of it) squats the fly monster, and further on stand
// the two armoured monsters.
#include "Level24Scene.h"
#include "ChapterThreeEffects.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <cmath>
#include <string>

namespace
{
constexpr float kLevel24Radius = 18.0f;
constexpr float kLevel24Degrees = 3.14159265f / 180.0f;
// Fixtures meet when their groups share a bit: the spider's jaws meet the ground's group and the
// bell's solid part, which nothing else meets (the hero walks through the bell).
constexpr int16 kLevel24BellGroup = 2;
// The top of the ledge the spider sleeps on.
constexpr float kLevel24LedgeLift = 3.4f;
// Where the sleeping spider's thread hangs across its ledge: over the middle of its picture, from its body up.
constexpr float kLevel24SpiderThread = 0.6f;
// The spider gate, and the Other at the end of the way: the fast headless stands between them.
constexpr float kLevel24GatePolar = 53.0f;
constexpr float kLevel24OtherPolar = 24.0f;

void level24Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter4.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.playerKnife = true;
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.lightAura(90.0f);
	level.checkPoint("CheckPoint", 86.0f);
}

/// A point lift metres over the ground at polar.
b2Vec2 level24Point(float polar, float lift)
{
	const float r = kLevel24Radius + lift;
	return b2Vec2(r * std::cos(polar * kLevel24Degrees), r * std::sin(polar * kLevel24Degrees));
}

/// The bell the spiders strike, its eye lock and the spider gate shut across the way; above the
/// way before them a ledge where the spider sleeps that a blow on the bell wakes.
void level24BellGate(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int bell = scene.onSurface("SpiderBell", "Bell", level.next("Bell"), 60.0f, 0.7f, std::string(), b2_dynamicBody);
	scene.box(bell, 0.5f, 0.7f, true);
	const int anchor = scene.part(bell, "BellAnchor", b2Vec2(0.0f, 0.0f));
	scene.box(anchor, 0.1f, 0.1f, true);
	scene.weld(anchor, bell, "SpiderBellAnchor");
	// The hero's blows land on the sensor; the spider's bite on the solid part only it meets.
	scene.flag(scene.box(bell, 0.5f, 0.7f, true, "DamageFixture"), "Damageable");
	b2Fixture* solid = scene.box(bell, 0.3f, 0.65f, false, "DamageFixture");
	scene.flag(solid, "Damageable");
	b2Filter filter = solid->GetFilterData();
	filter.groupIndex = kLevel24BellGroup;
	solid->SetFilterData(filter);
	level.skeleton(bell, "Bell/skeleton", "ImageBell", 1.4f, 1.5f, "Wait");

	const int eye = level.thing("EyeLock", "EyeLock", kLevel24GatePolar + 1.0f, 0.2f, 3.8f, true);
	level.skeleton(eye, "EyeLock/skeleton", "ImageEyeLock", 0.6f, 1.2f, "Closed", std::string(), false);
	// Shut, it bars the only way on to the Other.
	const int gate = level.thing("SpiderGate", "Gate", kLevel24GatePolar, 0.3f, 1.6f, false);
	level.skeleton(gate, "GateBack/skeleton", "ImageGateBack", 3.2f, 0.5f, "Closed");
	level.skeleton(gate, "GateForward/skeleton", "ImageGateForward", 3.2f, 3.0f, "Closed");

	const int ledge = level.thing("SpiderLedge", "Object", 73.0f, 2.4f, 0.2f, false);
	scene.ground(scene.body(ledge)->GetFixtureList(), "STONE");
	// Lifted over the hero's head: he walks beneath it.
	scene.body(ledge)->SetTransform(level24Point(73.0f, kLevel24LedgeLift - 0.2f), scene.body(ledge)->GetAngle());
	level.imageAlong(ledge, "textures/objects/wood.png", 0.4f, 1.6f, 2.4f, 1.0f, "SpiderLedgeImage");
	// On three posts, one under each of its logs; the spider asleep over it hangs on its thread
	// from out of sight, which stays when it has come down.
	for (int i = 0; i < 3; ++i)
		level.supportDown(ledge, "textures/objects/supports/post.png", 1.2f, 1.6f * static_cast<float>(i - 1), -0.1f, 0.5f,
		                  "SpiderLedgeSupport" + std::to_string(i));
	level.supportUp(ledge, "textures/objects/supports/thread.png", 1.2f, kLevel24SpiderThread, 1.6f, 0.5f,
	                "SpiderBellGuardSupport");
	// Asleep on the ledge until a blow on the bell wakes it.
	const int spider = level.spider("SpiderBellGuard", 72.0f, kLevel24LedgeLift + PlanetLevelBuilder::kSpiderLift,
	                                "{\"State\": \"SleepUp\", \"Speed\": 1.5, \"AlarmRadius\": 9.0, "
	                                "\"StartGroupName\": \"One\", \"MovementGroups\": ["
	                                "{\"Name\": \"One\", \"BarriersId\": [1, 2]}]}");
	// Once it has come down to the bell it keeps watch before it.
	level.spiderMarker(spider, "SpiderBarrier", "SpiderBellBarrier1", 1, 65.0f);
	level.spiderMarker(spider, "SpiderBarrier", "SpiderBellBarrier2", 2, 62.8f);
	// Where an alarm sends it: the bell, to bite it.
	level.spiderMarker(spider, "AlarmBarrier", "SpiderBellAlarm", 0, 70.0f,
	                   "{\"Action\": \"Attack\", \"ActionCount\": 1}");
}

/// A creature of the Other's kinds behind the start: its weapon, its skeleton and its emitters.
int level24Creature(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, const std::string& type,
                    float polar, float halfWidth, float halfHeight, const std::string& custom)
{
	const int body = scene.onSurface(name, type, level.next(type), polar, halfHeight + 0.05f, custom, b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = scene.box(body, halfWidth, halfHeight, false, "Main");
	main->SetFriction(0.0f);
	scene.flag(main, "Damageable");
	return body;
}

void level24CreatureWeapon(SceneWriter& scene, int body, const std::string& part)
{
	const int weapon = scene.part(body, part, b2Vec2(0.0f, 0.0f), b2_kinematicBody);
	// Not a sensor: the damage pass asks a weapon again at every step it touches.
	b2Fixture* blade = scene.box(weapon, 0.2f, 0.2f, false, part);
	blade->SetDensity(0.1f);
	scene.flag(blade, "DamageFixture");
}

void level24FlyMonster(SceneWriter& scene, PlanetLevelBuilder& level, float polar)
{
	const std::string name = "FlyMonster1";
	const int body = level24Creature(scene, level, name, "FlyMonster", polar, 0.4f, 0.8f,
	                                 "{\"State\": \"SIT\", \"Life\": 2, \"MinWakeUpDistance\": 5.0, "
	                                 "\"MinAttackDistance\": 1.4}");
	level24CreatureWeapon(scene, body, "DamageBody1");
	level24CreatureWeapon(scene, body, "DamageBody2");
	level.skeleton(body, "creatures/FlyMonster/skeleton", "FlyMonster", 1.8f, 2.0f, "Sit", "FlyMonster");
	level.particles(body, "pile_landing_dust.plist", 1.0f, 0.0f, "DamageParticles1");
	level.particles(body, "pile_landing_dust.plist", 1.0f, 0.0f, "DamageParticles2");
	level.particles(body, "pile_dust.plist", 1.0f, 0.0f, "DustLeft");
	level.particles(body, "pile_dust.plist", 1.0f, 0.0f, "DustRight");
	for (const char* suffix : {"HitParticles", "Parts"})
		level.emitter(name + suffix, polar);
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
		level.emitter(name + suffix, polar);
}

/// The Other at the end of the way, the place where the hero meets him, and the camera point.
void level24Other(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("OtherEvent", "EventBody", kLevel24OtherPolar + 3.5f);
	level.thing("OtherCameraPoint", "RadialCameraPoint", kLevel24OtherPolar - 0.5f, 0.2f, 0.2f, true,
	            "{\"Order\": 1, \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, "
	            "\"ScaleTime\": 1.5}");
	const int other = scene.onSurface("Other", "OtherBro", level.next("OtherBro"), kLevel24OtherPolar, 0.85f,
	                                  std::string(), b2_dynamicBody);
	scene.body(other)->SetFixedRotation(true);
	scene.box(other, 0.35f, 0.8f, false, "Main");
	level.otherSword(other, b2Vec2(0.5f, 0.2f));
	level.skeleton(other, "OtherBro/skeleton", "Other", 2.0f, 2.0f, "StandEmptyNormal", "Other");
	level.emitter("OtherBlood", kLevel24OtherPolar);
	// Among them the two flares of the ending: the aura of his death and the portal it opens.
	chapterThreeOtherEffects(level, other);
	// Beyond him a cliff closes the way round the planet.
	level.block("FarCliff", kLevel24OtherPolar - 13.5f, 0.8f, 12.0f);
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
	// Beyond the gate, facing the hero who comes through it. It stands up only once he is through,
	// not while he waits at the gate for the spider; its hand's blade reaches past the range it
	// dashes in, so it strikes before it dashes, and one blow fells it.
	const int fast = level.fastHeadless("HeadlessFast1", kLevel24GatePolar - 15.0f,
	                                    "{\"InitialState\": \"SIT\", \"Direction\": \"LEFT\", \"Life\": 0.5, "
	                                    "\"MinDistanceToStand\": 4.0, \"MinDistanceToFollowPlayer\": 8.0, "
	                                    "\"MinDistanceToDash\": 4.0, \"MinDistanceToAttack\": 2.2}",
	                                    0.2f);
	// Kicked up at its feet while it dashes.
	level.particles(fast, "pile_dust.plist", 2.0f, -0.9f, "DashDust");
	// Just behind the start, out of its waking reach of the hero who goes right: one who turns
	// back left wakes it.
	level24FlyMonster(scene, level, 113.0f);
	level.parallax(3);
	// Where the Other falls and his portal opens, where the hero leaves; placed last, so the bodies
	// before it keep their order.
	level.lightDeparture(kLevel24OtherPolar);
	return scene.write(path);
}
