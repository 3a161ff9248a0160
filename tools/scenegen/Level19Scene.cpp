// Level 19 ("lvl19.json"), the spiders' level, in metres and degrees round its planet. The hero
// steps out of the home door at the top (90°) and walks right (clockwise): the trap corridor
// (its open outer door, the button under a hanging ceiling, the closed inner door), a ledge where
// a spider sleeps over the way, the bell it answers with the eye lock over the spider gate, the
// pile on its moving block over the way of a spider on its rounds, and the Home at the end of the
// way, with a broken ladder beside it that the light mends. Behind the start (left of it) a loose
// pile drops onto the ground, and further on lies the two armoured monsters' ground.
#include "Level19Scene.h"
#include "ChapterThreeEffects.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <cmath>
#include <string>

namespace
{
constexpr float kLevel19Radius = 18.0f;
constexpr float kLevel19Degrees = 3.14159265f / 180.0f;
// Fixtures meet when their groups share a bit: the spiders' jaws meet the ground's group and the
// bell's solid part, which nothing else meets (the hero walks through the bell).
constexpr int16 kLevel19BellGroup = 2;
// Where the sleeping spider's thread hangs across its ledge: over the middle of its picture, from its body up.
constexpr float kLevel19SpiderThread = 0.6f;

b2Vec2 level19Point(float polar, float lift)
{
	const float r = kLevel19Radius + lift;
	return b2Vec2(r * std::cos(polar * kLevel19Degrees), r * std::sin(polar * kLevel19Degrees));
}

std::string level19CameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

/// The night sky behind the planet, wide enough that no turn of the zoomed-out view finds its edge.
void level19Sky(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Sky", level.next("Sky"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/menu/night_sky.png", 110.0f, -5.0f, "Sky1");
}

void level19Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.lightArrival(90.0f);
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.lightAura(90.0f);
	// The door the hero steps out of; the script puts it at the hero's feet.
	const int door = level.thing("Act3HomeDoor", "Act3HomeDoor", 92.0f, 0.6f, 1.2f, true);
	level.skeleton(door, "setpieces/Act3HomeDoor/skeleton", "Animation", 2.6f, 0.5f, "None");
	chapterThreeHomeDoorEffects(level, door);
	level.checkPoint("CheckPoint", 85.0f);
}

/// A wooden pile hanging behind the start: it drops onto its end as the level opens, and only
/// once it stands on the planet does its cap carry.
void level19FallingPile(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int pile = scene.onSurface("Lvl19Pile", "Lvl19Pile", level.next("Lvl19Pile"), 103.0f, 2.7f, std::string(),
	                                 b2_dynamicBody);
	scene.flag(pile, "IsGravityApplicable");
	scene.box(pile, 0.19f, 1.2f, false, "Main");
	scene.ground(scene.box(pile, 0.45f, 0.06f, false, "Support", "SupportFixture", b2Vec2(0.0f, 1.16f)), "WOOD");
	level.image(pile, "textures/objects/lvl19_pile.png", 2.4f, 1.1f, "Lvl19PileImage");
}

/// A slab on a radial rail: its frame holds the rail, the slab itself is the object's main body,
/// drawn from end to end with copies of its picture (pictureWidth wide at pictureHeight).
int level19Slider(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, const std::string& type,
                  float polar, float lift, float halfWidth, float halfHeight, float lower, float upper,
                  const std::string& custom, const std::string& picture, float pictureHeight, float pictureWidth)
{
	const int slab = scene.onSurface(name, type, level.next(type), polar, lift, custom, b2_dynamicBody);
	scene.box(slab, halfWidth, halfHeight, false);
	const int frame = scene.part(slab, "Frame", b2Vec2(0.0f, 0.0f));
	scene.box(frame, 0.1f, 0.1f, true);
	scene.prismatic(frame, slab, b2Vec2(0.0f, 1.0f), "PrismaticMechanismJoint", lower, upper, 0.0f, 1.0e5f);
	level.imageAlong(slab, picture, pictureHeight, pictureWidth, halfWidth, 1.0f, name + "Image");
	return slab;
}

/// The trap corridor: the outer door is open, the inner one shut; the button under the ceiling
/// shuts the way back, opens the way on and drops the ceiling.
void level19TrapCorridor(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const char* const door = "textures/objects/machines/door.png";
	// The door picture's width at its 3 m height (48 x 160 pixels).
	constexpr float kDoorWidth = 0.9f;
	for (const auto& [name, polar] : {std::pair<const char*, float>{"DoorOutTrap", 81.0f}, {"DoorInTrap", 62.0f}})
	{
		const int slab = level19Slider(scene, level, name, "PrismaticMechanism", polar, 1.5f, 0.3f, 1.5f, 0.0f, 3.2f,
		                               "{\"UpSpeed\": 3.0, \"DownSpeed\": -3.0}", door, 3.0f, kDoorWidth);
		// Hung on two chains from out of sight, which draw it up to open.
		for (const float x : {-0.25f, 0.25f})
			level.supportUp(slab, "textures/objects/supports/chain.png", 1.2f, x, 1.35f, 0.5f,
			                std::string(name) + (x < 0.0f ? "SupportLeft" : "SupportRight"));
	}
	const int ceiling = level19Slider(scene, level, "DeadlyCeiling", "DeadlyCeiling", 69.0f, 4.2f, 1.8f, 0.3f, -3.6f,
	                                  0.0f, "{\"UpSpeed\": 1.0, \"DownSpeed\": -0.6}",
	                                  "textures/objects/machines/deadly_ceiling.png", 0.9f, 2.4f);
	// The slab crushes whoever it comes down on: its blade hangs under it, so it reaches the hero's
	// trunk before the slab's solid edge can push him aside.
	scene.flag(scene.box(ceiling, 1.7f, 0.25f, true, std::string(), "CrushBlade", b2Vec2(0.0f, -0.5f)),
	           "DamageFixture");
	// It hangs on chains from out of sight, long enough to stay so when it has come down.
	for (const float x : {-1.08f, 1.08f})
		level.supportUp(ceiling, "textures/objects/supports/chain.png", 1.2f, x, 0.3f, 0.5f,
		                x < 0.0f ? "DeadlyCeilingSupportLeft" : "DeadlyCeilingSupportRight", 3.6f);
	// A long plate: the hero jumps onto its raised edge.
	level.floorButton("TrapButton", 70.0f, 1.5f, "TrapButtonImage");
}

/// Past the spider gate, the pile on its moving block hangs over the way, with its switcher
/// before it. The spider below it walks its first route to and fro across the way, deaf to the
/// bell. Switched up, the block comes down with the marked place under it: the
/// spider meets it there and walks off along its second route, beyond the Home. After its wait
/// the block rises again by itself.
void level19Pile(SceneWriter& scene, PlanetLevelBuilder& level)
{
	constexpr float pileAt = 11.0f;
	// The block's rail points down: its upper limit is the lowered block, a hand over a spider's jaws.
	const int base = scene.onSurface("PileMovingBlock", "BigMovingBlock", level.next("BigMovingBlock"), pileAt, 3.2f);
	scene.box(base, 0.2f, 0.2f, true);
	const int block = scene.part(base, "Block", b2Vec2(0.0f, 0.6f), b2_dynamicBody);
	scene.box(block, 1.2f, 0.6f, false);
	scene.prismatic(base, block, b2Vec2(0.0f, -1.0f), "BigMovingBlockJoint", 0.0f, 2.05f, 1.0f, 1.0e5f);
	level.imageAlong(block, "textures/objects/machines/big_moving_block.png", 1.2f, 1.2f, 1.2f, 1.0f, "PileBlockImage");
	level.image(block, "textures/objects/lvl19_pile.png", 2.4f, 1.1f, "PileImage");
	// The block hangs on chains from out of sight, long enough to stay so when it has come down.
	for (const float x : {-0.6f, 0.6f})
		level.supportUp(block, "textures/objects/supports/chain.png", 1.2f, x, 0.5f, 0.5f,
		                x < 0.0f ? "PileBlockSupportLeft" : "PileBlockSupportRight", 2.05f);
	const int switcher = level.thing("PileUpdownSwitcher", "UpdownSwitcher", 23.0f, 0.4f, 0.6f, true,
	                                 "{\"State\": \"DOWN\"}");
	level.skeleton(switcher, "UpdownSwitcher/skeleton", "Animation", 1.2f, 1.0f, "Down", "Animation");
	level.actionSpot(switcher, 23.0f, 0.6f, 23.0f, 0.6f, 0.8f);

	const int spiderId = 0;
	const int spider = level.spider(
		"SpiderPile", 14.0f, PlanetLevelBuilder::kSpiderLift,
		"{\"State\": \"Wait\", \"Speed\": 2.5, \"AlarmRadius\": 1.0, \"StartGroupName\": \"One\", \"MovementGroups\": ["
		"{\"Name\": \"One\", \"BarriersId\": [1, 2]}, {\"Name\": \"Two\", \"BarriersId\": [3, 4]}]}");
	level.spiderMarker(spider, "SpiderBarrier", "SpiderPileBarrier1", 1, 18.0f);
	level.spiderMarker(spider, "SpiderBarrier", "SpiderPileBarrier2", 2, 4.0f);
	level.spiderMarker(spider, "SpiderBarrier", "SpiderPileBarrier3", 3, -72.0f);
	level.spiderMarker(spider, "SpiderBarrier", "SpiderPileBarrier4", 4, -82.0f);
	// Deaf to the bell, it hears only a light flashed at its side, and bites where it shone.
	level.spiderMarker(spider, "AlarmBarrier", "SpiderPileAlarm", 0, 14.0f,
	                   "{\"Action\": \"Attack\", \"ActionCount\": 1}");
	// The marked place hangs under the block and comes down with it.
	const int marked = scene.onSurface("SpiderPazzleEventBody", "CustomEventBody", level.next("CustomEventBody"), pileAt,
	                                   3.0f, "{\"BaseTypeName\": \"Spider\", \"BaseObjectId\": " +
	                                             std::to_string(spiderId) + "}",
	                                   b2_dynamicBody);
	scene.box(marked, 0.6f, 0.3f, true);
	scene.weld(block, marked, "PileMarkWeld");
}

/// The spider's ledge stands on three posts, one under each of its logs; the spider asleep over it
/// hangs on its thread from out of sight, which stays when it has come down.
void level19LedgeSupports(PlanetLevelBuilder& level, int ledge)
{
	for (int i = 0; i < 3; ++i)
		level.supportDown(ledge, "textures/objects/supports/post.png", 1.2f, 1.6f * static_cast<float>(i - 1), -0.1f, 0.5f,
		                  "SpiderLedgeSupport" + std::to_string(i));
	level.supportUp(ledge, "textures/objects/supports/thread.png", 1.2f, kLevel19SpiderThread, 1.6f, 0.5f,
	                "SpiderBellGuardSupport");
}

/// The bell the spiders strike, the eye lock it opens and the spider gate; above the way before
/// them a ledge where the spider sleeps that the bell wakes.
void level19BellGate(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int bell = scene.onSurface("SpiderBell", "Bell", level.next("Bell"), 34.0f, 0.7f, std::string(), b2_dynamicBody);
	scene.box(bell, 0.5f, 0.7f, true);
	const int anchor = scene.part(bell, "BellAnchor", b2Vec2(0.0f, 0.0f));
	scene.box(anchor, 0.1f, 0.1f, true);
	scene.weld(anchor, bell, "SpiderBellAnchor");
	// The hero's blows land on the sensor; the spiders' bites on the solid part only they meet.
	scene.flag(scene.box(bell, 0.5f, 0.7f, true, "DamageFixture"), "Damageable");
	b2Fixture* solid = scene.box(bell, 0.3f, 0.65f, false, "DamageFixture");
	scene.flag(solid, "Damageable");
	b2Filter filter = solid->GetFilterData();
	filter.groupIndex = kLevel19BellGroup;
	solid->SetFilterData(filter);
	level.skeleton(bell, "Bell/skeleton", "ImageBell", 1.4f, 1.5f, "Wait");

	const int eye = level.thing("SpiderEyeLock", "EyeLock", 28.0f, 0.2f, 3.8f, true);
	level.skeleton(eye, "EyeLock/skeleton", "ImageEyeLock", 0.6f, 1.2f, "Closed", std::string(), false);
	const int gate = level.thing("SpiderGate", "Gate", 27.0f, 0.3f, 1.6f, false);
	level.skeleton(gate, "GateBack/skeleton", "ImageGateBack", 3.2f, 0.5f, "Closed");
	level.skeleton(gate, "GateForward/skeleton", "ImageGateForward", 3.2f, 3.0f, "Closed");

	const int ledge = level.thing("SpiderLedge", "Object", 47.0f, 2.4f, 0.2f, false);
	scene.ground(scene.body(ledge)->GetFixtureList(), "STONE");
	// Lifted from the ground to 3 m: the hero walks beneath it.
	const b2Vec2 up = level19Point(47.0f, 3.2f);
	scene.body(ledge)->SetTransform(up, scene.body(ledge)->GetAngle());
	level.imageAlong(ledge, "textures/objects/wood.png", 0.4f, 1.6f, 2.4f, 1.0f, "SpiderLedgeImage");
	level19LedgeSupports(level, ledge);
	const int spider = level.spider("SpiderBellGuard", 46.0f, 3.4f + PlanetLevelBuilder::kSpiderLift,
	                                "{\"State\": \"SleepUp\", \"Speed\": 1.5, \"AlarmRadius\": 9.0, "
	                                "\"StartGroupName\": \"One\", \"MovementGroups\": ["
	                                "{\"Name\": \"One\", \"BarriersId\": [1, 2]}]}");
	// Once it has come down to the bell it keeps watch before it.
	level.spiderMarker(spider, "SpiderBarrier", "SpiderBellBarrier1", 1, 39.0f);
	level.spiderMarker(spider, "SpiderBarrier", "SpiderBellBarrier2", 2, 36.8f);
	// Where an alarm sends it: the bell, to bite it.
	level.spiderMarker(spider, "AlarmBarrier", "SpiderBellAlarm", 0, 44.0f,
	              "{\"Action\": \"Attack\", \"ActionCount\": 1}");
}

void level19ArmorMonster(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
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
		level.thing(name + suffix, "PhysicsParticles", polar, 0.2f, 0.2f, true);
}

/// A broken ladder beside the Home: its top rung, a jump up, holds only while the light mends it,
/// and is passed through from below.
void level19Ladder(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int ladder = scene.onSurface("Lvl19Ladder", "Lvl19Ladder", level.next("Lvl19Ladder"), -62.8f, 0.7f);
	b2Fixture* rung = scene.box(ladder, 0.4f, 0.06f, false, "OneSidePlatformMainFixture", "Rung", b2Vec2(0.0f, 0.6f));
	scene.flag(rung, "IsOneSidePlatform");
	scene.ground(rung, "WOOD");
	level.skeleton(ladder, "Ladder/skeleton", "ImageLadder", 1.4f, 0.9f, "Broken", std::string(), false);
}

/// The Home at the end of the way, its camera point and its lantern.
void level19Home(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int home = level.thing("Home", "Home", -60.0f, 1.6f, 2.4f, true);
	level.skeleton(home, "setpieces/Home/skeleton", "Home", 4.8f, 0.5f, "Wait", "Home");
	level.actionSpot(home, -60.0f, 2.4f, -57.0f, 0.8f, 1.2f);
	chapterThreeHomeEffects(level, home, 2.4f);
	level.thing("HomeCameraPoint", "RadialCameraPoint", -60.0f, 0.2f, 0.2f, true, level19CameraPoint(1));
	const int lamp = scene.onSurface("HomeLanternLight", "LanternLight", level.next("LanternLight"), -57.0f, 4.0f);
	scene.box(lamp, 0.2f, 0.2f, true);
	level.skeleton(lamp, "LanternLight/skeleton", "LanternLight", 0.6f, 2.5f, "On", std::string(), false);
}
} // namespace

bool writeLevel19Scene(const std::string& path)
{
	SceneWriter scene(kLevel19Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level19Sky(scene, level);
	level19Start(scene, level);
	level19TrapCorridor(scene, level);
	level19Pile(scene, level);
	level19BellGate(scene, level);
	level19ArmorMonster(scene, level, "ArmorMonster1", 135.0f);
	level19ArmorMonster(scene, level, "ArmorMonster2", 155.0f);
	level19Home(scene, level);
	level19FallingPile(scene, level);
	level19Ladder(scene, level);
	level.parallax(3);
	level.stars();
	// The checkpoint's lamp shines with a lens flare.
	level.checkPointLight("CheckPointLight", 85.0f);
	// At the Home's door, where the hero leaves; placed last, so the bodies
	// before it keep their order.
	level.lightDeparture(-57.0f);
	return scene.write(path);
}
