// Level 13 ("lvl13.json"), described in metres and degrees round its planet. The hero breaks out
// of the bones at the top and walks right (clockwise): past the music trigger and a lighter to
// the small gas tube, which the lighter blows up (turning its valve off throws its wheel off, and
// the wheel puts it back on); through the first dog's yard, where a dead dog hangs by a rope
// from the post it was tied to (a blow cuts it down) and a shadow by the yard's wall hides him;
// past the two dogs, each before its low kennel door with its house behind, through which the
// first breaks out when cornered; to the dog pile that stands across the way until he
// pushes it over, and whose fall cuts the three hanged dogs down; to the painter's light walls:
// the first opens in green and the second, out of the button's reach, only in red, three colours
// on; then past a second lighter and the long gas tube to the church, whose bells raise the spine
// lift. Behind the start the gate is shut, before a cliff.
#include "Level13Scene.h"
#include "Level10Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kLevel13Radius = 16.0f;
const char* const kLevel13ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
/// Where the painter's two walls on the way stand: the first in the button's reach from both
/// sides, the second far enough on that a hero pressing against it cannot reach the button.
constexpr float kLevel13FirstWall = -2.0f;
constexpr float kLevel13SecondWall = -11.0f;
/// The dogs' bodies, and the side of the first kennel door that only they meet.
constexpr uint16 kLevel13Dog = 0x0008;
constexpr uint16 kLevel13KennelWall = 0x0010;
/// The hero's own category (the scene's default) and the yard's shadow, which only he meets.
constexpr uint16 kLevel13Hero = 0x0001;
constexpr uint16 kLevel13Shadow = 0x0020;
/// The first dog's yard: the post with the hanged dead dog, and the shadow of its wall further on.
constexpr float kLevel13YardPost = 72.6f;
constexpr float kLevel13YardRope = 72.0f;
constexpr float kLevel13YardShadow = 66.0f;

void level13Cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int cliff = level.thing(name, "Object", polar, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock_graves.png", 8.0f, 1.0f, name + "Image");
}

std::string level13CameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

/// An item lying on the way (the lighter, the gas wheel), picked up with the Action; returns its GUID.
std::string level13Item(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, const char* type,
                        const std::string& skeleton, float polar, float lift)
{
	const int id = level.next("SpineInventoryObject");
	const int item = scene.onSurface(name, "SpineInventoryObject", id, polar, lift,
	                                 std::string("{\"InventoryObject\": {\"TypeName\": \"") + type +
	                                     "\", \"InventoryObjectState\": \"InWorld\"}}");
	scene.box(item, 0.3f, 0.3f, true);
	level.skeleton(item, skeleton, "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	return "SpineInventoryObject_" + std::to_string(id);
}

/// What a tube takes: the lighter, and the valve wheel it may hold from the start. The wheel is
/// never handed over: turning the valve off throws it off into the world.
std::string level13TubeTakes(const std::string& lighter, const std::string& wheel, bool holdsWheel)
{
	std::string items = "{\"GUID\": \"" + lighter + "\", \"Action\": \"Apply\"}";
	if (!wheel.empty())
		items += ", {\"GUID\": \"" + wheel + "\", \"Action\": \"Apply\", \"IsUsed\": " +
		         (holdsWheel ? "true" : "false") + "}";
	return "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [" + items + "]}}";
}

void level13Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/menu/sky.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	const int bones = level.thing("Act2Bones", "Act2Bones", 90.0f, 0.8f, 0.8f, true);
	level.skeleton(bones, "Act2Bones/skeleton", "Animation", 1.6f, 4.0f, "Wait");
	level.particles(bones, "bones_shake.plist", 1.0f, 0.0f, "ShakeParticles");
	level.emitter("Act2Crash", 90.0f);
	// The hero comes running off the start over it: a plate this wide meets his stride where the
	// post's own width would, so that a death past here starts him again where it always did.
	level.checkPoint("CheckPoint", 87.0f, 0.0f, 0.0f, 1.2f);
	level.zone("MusicEventBody", "EventBody", 84.0f);
	// Behind the start: the shut gate, then the cliff.
	const int gate = level.thing("Gate", "Gate", 95.0f, 0.3f, 1.6f, false);
	level.skeleton(gate, "GateBack/skeleton", "ImageGateBack", 3.2f, 0.5f, "Closed");
	level.skeleton(gate, "GateForward/skeleton", "ImageGateForward", 3.2f, 3.0f, "Closed");
	level13Cliff(level, "StartCliff", 100.0f);
}

/// The small gas tube, lit with the lighter it takes: its body, the spawn point of its wheel and
/// the flame at its mouth, on the right. Its blast bursts out of the mouth along the way on, so a
/// hero who lit it from the wheel's side is spared; one who walked on into the gas is not.
void level13GasTube(SceneWriter& scene, PlanetLevelBuilder& level, float polar, const std::string& takes)
{
	const int body = scene.onSurface("GasTube1", "GasTube", level.next("GasTube"), polar, 0.6f);
	scene.applicable(scene.box(body, 0.5f, 0.6f, true, "Main"), takes);
	scene.flag(scene.box(body, 0.8f, 1.1f, true, std::string(), std::string(), b2Vec2(1.35f, 0.5f)), "DamageFixture");
	const int spawn = scene.part(body, "SpawnBody", b2Vec2(-0.4f, 0.4f));
	scene.box(spawn, 0.1f, 0.1f, true);
	level.skeleton(body, "GasTube/skeleton", "GasTube", 1.8f, 1.5f, "Vaping");
	level.particles(body, "gas_flame.plist", 1.2f, 0.2f, "GasParticle");
}

/// The long gas tube, lit with the lighter and fitted with the wheel it takes: its gas comes out
/// at its mouth back along the way, where the bomb blows; the blast's reach is round the bomb,
/// short of the valve where the hero stands to work it, and it throws him on towards the church.
void level13LongGasTube(SceneWriter& scene, PlanetLevelBuilder& level, float polar, const std::string& takes)
{
	const int body = scene.onSurface("LongGasTube", "LongGasTube", level.next("LongGasTube"), polar, 0.6f);
	scene.applicable(scene.box(body, 0.5f, 0.6f, true, "Main"), takes);
	const int gas = scene.part(body, "GasParticle", b2Vec2(-2.2f, 0.2f));
	scene.box(gas, 0.1f, 0.1f, true);
	const int bomb = scene.part(body, "BombBody", b2Vec2(-2.4f, 0.4f));
	scene.flag(scene.circle(bomb, 0.9f, true), "DamageFixture");
	level.skeleton(body, "LongGasTube/skeleton", "GasTube", 1.8f, 1.5f, "VapingEmpty");
	level.particles(gas, "gas_flame.plist", 1.2f, 0.2f, "GasParticle");
}

void level13Dog(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	// It faces the way the hero comes from, stands up when he is near and bites from close by.
	const int body = scene.onSurface(name, "Dog", level.next("Dog"), polar, 0.45f,
	                                 "{\"InitialState\": \"SIT\", \"Direction\": \"LEFT\", \"Life\": 1, "
	                                 "\"MinDistanceToStand\": 7.0, \"MinDistanceToBark\": 6.0, "
	                                 "\"MinDistanceToRunAway\": 4.0, \"MinDistanceToStartGrowl\": 2.5, "
	                                 "\"MinDistanceToBite\": 1.5, \"WalkSpeed\": 2.0, \"RunSpeed\": 4.0, "
	                                 "\"DashSpeed\": 6.0, \"MinGrowlNumber\": 1, \"MaxGrowlNumber\": 2}",
	                                 b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = scene.box(body, 0.6f, 0.4f, false, "Main");
	main->SetFriction(0.0f);
	b2Filter filter = main->GetFilterData();
	filter.categoryBits = kLevel13Dog;
	main->SetFilterData(filter);
	scene.flag(main, "Damageable");
	for (const char* jaw : {"LeftMaxilla", "RightMaxilla"})
	{
		// Dynamic and weightless: the dog places its jaws every step.
		const int part = scene.part(body, jaw, b2Vec2(0.0f, 0.2f), b2_dynamicBody);
		scene.body(part)->SetGravityScale(0.0f);
		scene.flag(scene.box(part, 0.3f, 0.15f, true, jaw), "DamageFixture");
	}
	level.skeleton(body, "creatures/Dog/skeleton", "Dog", 1.0f, 2.0f, "Stay", "Dog");
	level.particles(body, "blood_drops.plist", 1.0f, 0.0f, "DogBlood");
	level.emitter(name + "BloodHit", polar);
	level.emitter(name + "Parts", polar);
}

/// A kennel door across the way, low enough to jump: its dog runs up against it. The first dog
/// breaks out through its door, so that door is a wall at its back when the hero corners it.
void level13Door(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar, bool dogWall)
{
	const int door = scene.onSurface(name, "BreakableDoor", level.next("BreakableDoor"), polar, 0.8f);
	scene.flag(scene.box(door, 0.2f, 0.8f, false, "Main"), "Damageable");
	if (dogWall)
	{
		// Only the dog meets it, so the hero's jump over the door is not stopped against it.
		b2Fixture* wall = scene.box(door, 0.2f, 0.8f, false, "KennelWall");
		b2Filter filter = wall->GetFilterData();
		filter.categoryBits = kLevel13KennelWall;
		filter.maskBits = kLevel13Dog;
		wall->SetFilterData(filter);
		scene.ground(wall, "WOOD");
	}
	const int piece = scene.part(door, "BreakBody", b2Vec2(0.0f, 0.4f), b2_dynamicBody);
	scene.box(piece, 0.15f, 0.3f, true);
	// Drawn into a texture of its own, which the door fades out when it breaks and what splashes
	// on it marks.
	ScenePicture picture(door, "textures/objects/machines/door.png", "", 1.6f, 1.2f, "BreakableDoor");
	picture.typeName = "RenderTexture";
	scene.picture(picture);
	level.emitter(name + "Particles", polar);
}

/// The fixture meets nothing: the prop is only seen.
void level13OnlySeen(b2Fixture* fixture)
{
	b2Filter filter;
	filter.categoryBits = 0;
	filter.maskBits = 0;
	filter.groupIndex = 0;
	fixture->SetFilterData(filter);
}

/// A prop drawn beside the way, which nothing meets.
int level13Prop(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, const char* type, float polar,
                float halfWidth, float halfHeight, const std::string& picture, float order)
{
	const int body = scene.onSurface(name, type, level.next(type), polar, halfHeight);
	level13OnlySeen(scene.box(body, halfWidth, halfHeight, true));
	level.image(body, picture, 2.0f * halfHeight, order, name + "Image");
	return body;
}

/// The first dog's yard. A dead dog hangs by a rope from the top of the post it was tied to, at
/// the height of the hero's blow: the blow cuts the rope, and the dog drops to the ground, where
/// it meets nothing but the ground. Its rope is a sensor, so the hero walks through it.
void level13Yard(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level13Prop(scene, level, "DogHolder", "DogHolder", kLevel13YardPost, 0.2f, 1.8f,
	            "textures/objects/kennel/dog_holder.png", 0.8f);
	const int hook = scene.onSurface("HangingRope", "Rope", level.next("Rope"), kLevel13YardRope, 3.0f);
	level13OnlySeen(scene.box(hook, 0.1f, 0.1f, true));
	const b2Vec2 top = scene.body(hook)->GetPosition();
	const int strand = scene.part(hook, "RopeBody", b2Vec2(0.0f, -1.0f), b2_dynamicBody);
	b2Fixture* rope = scene.box(strand, 0.12f, 1.0f, true, "RopeFixture", "RopeFixture");
	scene.flag(rope, "Damageable");
	scene.flag(strand, "IsGravityApplicable");
	// Never asleep: the hero's blade is kinematic, and only an awake body's contacts are updated.
	scene.body(strand)->SetSleepingAllowed(false);
	scene.revolute(hook, strand, top, "RopeJointTop");
	level.image(strand, "textures/objects/ropes/rope.png", 2.0f, 1.1f, "HangingRopeImage");
	const b2Vec2 end = scene.body(strand)->GetWorldPoint(b2Vec2(0.0f, -1.0f));
	const int dog = scene.onSurface("HangedDeadDog", "DeadDog", level.next("DeadDog"), kLevel13YardRope, 0.75f,
	                                std::string(), b2_dynamicBody);
	b2Fixture* carcass = scene.box(dog, 0.45f, 0.22f, false);
	b2Filter carcassFilter = carcass->GetFilterData();
	carcassFilter.maskBits = SceneWriter::kPlanetCategory;
	carcass->SetFilterData(carcassFilter);
	scene.flag(dog, "IsGravityApplicable");
	scene.revolute(strand, dog, end, "DeadDogRopeJoint");
	level.image(dog, "textures/objects/kennel/dead_dog.png", 0.6f, 1.2f, "HangedDeadDogImage");
	level13Prop(scene, level, "YardBlocks", "Blocks", kLevel13YardShadow - 4.4f, 0.6f, 0.9f,
	            "textures/objects/kennel/blocks.png", 0.9f);
	// The wall's shadow, drawn over the hero. It is solid so that he is told every step he stands
	// in it, and it meets only him (the shadow never stops him).
	const int shadow =
		scene.onSurface("YardShadow", "HidingPlaceShadow", level.next("HidingPlaceShadow"), kLevel13YardShadow, 1.1f);
	b2Fixture* dark = scene.box(shadow, 0.7f, 1.1f, false);
	b2Filter darkFilter = dark->GetFilterData();
	darkFilter.categoryBits = kLevel13Shadow;
	darkFilter.maskBits = kLevel13Hero;
	dark->SetFilterData(darkFilter);
	level.image(shadow, "textures/objects/kennel/hiding_shadow.png", 2.6f, 5.5f, "YardShadowImage");
}

/// The two dogs, each before its kennel door, their houses behind the doors; the second dog's
/// leash lies by its house.
void level13Dogs(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level13Dog(scene, level, "Dog1", 50.0f);
	level13Door(scene, level, "FirstBreakableDoor", 46.0f, true);
	level13Prop(scene, level, "FirstDogHouse", "DogHouse", 42.8f, 0.9f, 0.8f, "textures/objects/kennel/dog_house.png",
	            0.7f);
	level13Dog(scene, level, "Dog2", 38.0f);
	level13Door(scene, level, "SecondBreakableDoor", 34.0f, false);
	level13Prop(scene, level, "SecondDogHouse", "DogHouse", 30.8f, 0.9f, 0.8f, "textures/objects/kennel/dog_house.png",
	            0.7f);
	level13Prop(scene, level, "Leash", "RopeTest", 29.2f, 0.08f, 0.5f, "textures/objects/ropes/rope.png", 0.8f);
}

void level13HangedDog(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int hook = scene.onSurface(name, "RopeDeadDog", level.next("RopeDeadDog"), polar, 6.0f);
	scene.box(hook, 0.1f, 0.1f, true);
	const int dog = scene.part(hook, "DeadDogBody", b2Vec2(0.0f, -2.0f), b2_dynamicBody);
	b2Fixture* carcass = scene.box(dog, 0.4f, 0.2f, false);
	b2Filter filter = carcass->GetFilterData();
	filter.maskBits = SceneWriter::kPlanetCategory;
	carcass->SetFilterData(filter);
	scene.flag(dog, "IsGravityApplicable");
	level.image(dog, "textures/objects/kennel/dead_dog.png", 0.45f, 1.2f, name + "DogImage");
	scene.revolute(hook, dog, scene.body(hook)->GetPosition(), "DogRopeJointToCut");
}

/// The dog pile stands across the way, taller than a jump, on a hinge at its foot; pushed over to
/// the right it lies down as a log to climb, and its fall cuts the hanged dogs beyond its top.
void level13DogPile(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int base = scene.onSurface("DogPile", "DogPile", level.next("DogPile"), 26.0f, 2.2f, std::string(),
	                                 b2_dynamicBody);
	scene.ground(scene.box(base, 0.3f, 2.0f, false), "WOOD");
	scene.flag(base, "IsGravityApplicable");
	level.image(base, "textures/objects/dog_pile.png", 4.0f, 1.2f, "DogPileImage");
	const int foot = scene.part(base, "PileBase", b2Vec2(0.0f, -2.0f));
	scene.box(foot, 0.2f, 0.2f, true);
	const b2Vec2 hinge = scene.body(foot)->GetPosition();
	scene.revolute(foot, base, hinge, "DogPileJoint", 0.0f, 1.0e4f, -90.0f, 0.0f);
	level13HangedDog(scene, level, "RopeToCut1", 10.0f);
	level13HangedDog(scene, level, "RopeToCut2", 8.0f);
	level13HangedDog(scene, level, "RopeToCut3", 6.0f);
}

void level13Painter(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int painter = level.thing("Painter", "Painter", 2.0f, 0.4f, 0.8f, true);
	level.skeleton(painter, "setpieces/Painter/skeleton", "Painter", 1.8f, 1.5f, "White");
	// The button hangs over the first wall; its reach comes down to the ground on both sides of it.
	const int button = scene.onSurface("ButtonPainter", "ButtonCatcher", level.next("ButtonCatcher"),
	                                   kLevel13FirstWall, 3.8f);
	scene.applicable(scene.box(button, 1.0f, 0.9f, true, std::string(), std::string(), b2Vec2(0.0f, -2.9f)),
	                 kLevel13ActionSpot);
	level.skeleton(button, "Button/skeleton", "Button", 0.8f, 1.5f, "On", std::string(), false);
	// The left wall (green) and the right one (red) stand across the way; the upper ones hang over
	// the heads between them.
	const std::pair<const char*, std::pair<float, float>> walls[] = {{"LeftLightWall", {kLevel13FirstWall, 0.0f}},
	                                                                 {"RightLightWall", {kLevel13SecondWall, 0.0f}},
	                                                                 {"Up1LightWall", {-5.0f, 5.0f}},
	                                                                 {"Up2LightWall", {-8.0f, 5.0f}}};
	for (const auto& wall : walls)
	{
		const int body = scene.onSurface(wall.first, "LightWall", level.next("LightWall"), wall.second.first,
		                                 wall.second.second + 1.6f);
		scene.box(body, 0.15f, 1.6f, false, std::string(), "WallFixture");
		level.image(body, "textures/objects/lights/light_wall.png", 3.2f, 1.3f, std::string(wall.first) + "Image");
	}
}

void level13Church(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int body = level.thing("Church", "Church", -34.0f, 2.0f, 4.0f, true);
	// The door at the church's foot, where the hero stands.
	scene.applicable(scene.box(body, 1.0f, 1.5f, true, std::string(), std::string(), b2Vec2(0.0f, -2.5f)),
	                 kLevel13ActionSpot);
	level.skeleton(body, "scenery/Church/skeleton", "Church", 8.0f, 0.5f, "Wait");
	chapter2ChurchEffects(level, body);
	level.thing("ChurchCameraPoint", "RadialCameraPoint", -34.0f, 0.2f, 0.2f, true, level13CameraPoint(2));
	for (float polar : {-38.0f, -30.5f})
	{
		const int crow = level.thing("Crow", "Crow", polar, 0.3f, 0.3f, true, "{\"CowardlyObject\": {\"Radius\": 3}}");
		level.skeleton(crow, "setpieces/Crow/skeleton", "ImageCrow", 0.8f, 2.5f, "Sit", "ImageCrow");
	}
	const int lift = level.thing("SpineLift", "SpineLift", -37.0f, 0.6f, 2.0f, true);
	level.skeleton(lift, "SpineLift/skeleton", "Animation", 4.0f, 2.2f, "Down");
	level.emitter("SpineLiftGroundHit", -37.0f);
	level.lightDeparture(-34.0f);
	level13Cliff(level, "EndCliff", -46.0f);
}
} // namespace

bool writeLevel13Scene(const std::string& path)
{
	SceneWriter scene(kLevel13Radius);
	scene.drawnPlanet();
	scene.planetOwnCategory();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level13Start(scene, level);
	// The small tube holds its valve wheel: turned off, it comes off for the long tube.
	const std::string firstLighter =
		level13Item(scene, level, "Lighter1", "LIGHTER", "items/Lighter/skeleton", 81.0f, 0.3f);
	const std::string wheel = level13Item(scene, level, "GasWheel", "GAS_WHEEL", "items/Wheel/skeleton", 77.0f, 0.3f);
	level13GasTube(scene, level, 77.0f, level13TubeTakes(firstLighter, wheel, true));
	level.emitter("GasTubeExplosion", 77.0f);
	level13Yard(scene, level);
	level13Dogs(scene, level);
	level13DogPile(scene, level);
	level13Painter(scene, level);
	const std::string secondLighter =
		level13Item(scene, level, "Lighter2", "LIGHTER", "items/Lighter/skeleton", -16.0f, 0.3f);
	level13LongGasTube(scene, level, -20.0f, level13TubeTakes(secondLighter, wheel, false));
	level.emitter("LongGasTubeExplosion", -20.0f);
	level13Church(scene, level);
	level.parallax(2);
	return scene.write(path);
}
