// Level 11 ("lvl11.json"), described in metres and degrees round its planet. The hero breaks
// out of the bones by three candles at the top and walks right (clockwise): the bell whose weak
// and strong rows open the gate, the coffin button, the lever that drives the pusher, the
// pusher's stone that holds down the button of the house door, the scissors and the chain they
// cut, the house door, the flower grave and the church, whose bells raise the spine lift.
#include "Level11Scene.h"
#include "Level10Scene.h"
#include "Level12Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kLevel11Radius = 16.0f;
const char* const kLevel11ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";

/// The interaction set-up of a place that takes one item from the ring.
std::string level11TakesItem(const std::string& type, int id)
{
	return "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [{\"GUID\": \"" + type +
	       "_" + std::to_string(id) + "\", \"Action\": \"Apply\"}]}}";
}

void level11Cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int rock = level.thing(name, "Object", polar, 0.8f, 4.0f, false);
	level.image(rock, "textures/menu/rock_graves.png", 8.0f, 1.0f, name + "Image");
}

/// A sprite item lying on the ground, picked up with the Action; returns its object id.
int level11SpriteItem(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, const std::string& typeName,
                      float polar, const std::string& picture)
{
	const int id = level.next("SpriteInventoryObject");
	const std::string type = typeName.empty() ? std::string() : "\"TypeName\": \"" + typeName + "\", ";
	const int body = scene.onSurface(name, "SpriteInventoryObject", id, polar, 0.3f,
	                                 "{\"InventoryObject\": {" + type + "\"InventoryObjectState\": \"InWorld\"}}");
	scene.box(body, 0.3f, 0.3f, true);
	level.image(body, picture, 0.6f, 2.0f, name + "Image");
	return id;
}

/// Behind the start, a step, a slot beside it and a ledge beyond, where a box stands that the level
/// arms to hurt whatever it falls on from high enough. The hero jumps from the step over the slot
/// onto the ledge, takes hold of the box and, pulling it, walks backwards off the edge into the
/// slot, and the box comes down after him. Out of the slot, the step is one jump up.
void level11TestBoxLedge(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.block("TestBoxStep", 96.0f, 0.6f, 1.4f);
	constexpr float ledgeTop = 2.5f;
	level.block("TestBoxLedge", 107.0f, 1.3f, ledgeTop);
	// Narrower than the slot, so that it drops in after the hero.
	const float half = 0.4f;
	const int crate = scene.onSurface("TestBox", "DraggableBox", level.next("DraggableBox"), 107.0f,
	                                  ledgeTop + half + 0.12f, "{\"DragFriction\": 0.1}", b2_dynamicBody);
	b2Fixture* side = scene.box(crate, half, half, false);
	scene.ground(side, "STONE");
	// Armed by the level, it strikes with its whole body and the edge under it, but only a fall
	// from high enough hurts.
	scene.flag(side, "DamageFixture");
	chapter2FallingEdge(scene, crate, half - 0.05f, half + 0.1f, 0.6f);
	scene.flag(crate, "IsGravityApplicable");
	const int plate = scene.part(crate, "GroundBody", b2Vec2(0.0f, -half), b2_dynamicBody);
	scene.box(plate, half, 0.05f, false, "GroundFixture");
	scene.flag(plate, "IsGravityApplicable");
	scene.weld(crate, plate, "TestBoxWeld");
	level.image(crate, "textures/objects/draggable_box.png", 2.0f * half, 1.5f, "image0");
	level11Cliff(level, "StartCliff", 113.7f);
}

void level11Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter2.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.checkPoint("CheckPoint", 84.0f);
	// The bones the hero breaks out of, and the burst of their break.
	const int bones = level.thing("Act2Bones", "Act2Bones", 90.0f, 0.8f, 0.8f, true);
	level.skeleton(bones, "Act2Bones/skeleton", "Animation", 1.6f, 4.0f, "Wait");
	level.particles(bones, "bones_shake.plist", 1.0f, 0.0f, "ShakeParticles");
	level.emitter("Act2Crash", 90.0f);
	// The three candles the break puts out (the script knows them by their object ids).
	const std::pair<int, float> candles[] = {{12, 93.0f}, {17, 88.5f}, {22221, 85.5f}};
	for (const auto& candle : candles)
	{
		const int body = scene.onSurface("Candle", "Candle", candle.first, candle.second, 0.4f, "{\"State\": \"On\"}");
		scene.box(body, 0.2f, 0.4f, true);
		level.skeleton(body, "Candle/skeleton", "Candle", 0.8f, 2.0f, "Candle1", "ImageCandle");
	}
	level11TestBoxLedge(scene, level);
}

/// The bell, its weak row and strong row of eyes, and the gate they open together.
void level11BellGate(SceneWriter& scene, PlanetLevelBuilder& level)
{
	// Dynamic, so that the swinging blade (a kinematic body) meets it, and welded to a fixed anchor.
	const int bell = scene.onSurface("Bell", "Bell", level.next("Bell"), 83.0f, 0.7f, std::string(), b2_dynamicBody);
	scene.box(bell, 0.5f, 0.7f, true);
	const int anchor = scene.part(bell, "BellAnchor", b2Vec2(0.0f, 0.0f));
	scene.box(anchor, 0.1f, 0.1f, true);
	scene.weld(anchor, bell, "BellAnchorWeld");
	scene.flag(scene.box(bell, 0.5f, 0.7f, true, "DamageFixture"), "Damageable");
	level.skeleton(bell, "Bell/skeleton", "ImageBell", 1.4f, 1.5f, "Wait");
	// One eye a row: a weak blow and a strong one, each while the other's eye is open.
	for (const auto& row : {std::make_pair("FourthEyeLock", 3.2f), std::make_pair("FourthEyeLockStrong", 4.0f)})
	{
		const int eye = level.thing(row.first, "EyeLock", 81.0f, 0.2f, row.second, true);
		level.skeleton(eye, "EyeLock/skeleton", "ImageEyeLock", 0.6f, 1.2f, "Closed", std::string(), false);
	}
	const int gate = level.thing("FourthGate", "Gate", 79.0f, 0.3f, 1.6f, false);
	level.skeleton(gate, "GateBack/skeleton", "ImageGateBack", 3.2f, 0.5f, "Closed");
	level.skeleton(gate, "GateForward/skeleton", "ImageGateForward", 3.2f, 3.0f, "Closed");
}

void level11Coffin(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.sunkenButton("CoffinButton", 75.0f);
	// The lid slides sideways off the coffin while the button is held.
	const int coffin = scene.onSurface("Coffin", "PrismaticCoffin", level.next("PrismaticCoffin"), 72.5f, 0.4f);
	scene.box(coffin, 0.9f, 0.4f, true);
	const int lid = scene.part(coffin, "CoffinLid", b2Vec2(0.0f, 0.45f), b2_dynamicBody);
	scene.box(lid, 0.9f, 0.08f, true);
	scene.prismatic(coffin, lid, b2Vec2(1.0f, 0.0f), "JointCoffin", 0.0f, 1.2f, 0.0f, 1.0e4f);
	level.image(lid, "textures/objects/machines/coffin_lid.png", 0.3f, 1.5f, "CoffinLidImage");
}

/// The lever and the pusher it drives: a carriage on two wheels that the hero pushes by its
/// handle up to a ledge, too high for its wheels, where a stone lies; there one pull of the lever
/// drives the piston out over the ledge and shoves the stone off onto the house door's button,
/// which holds the door down. The hero climbs over the carriage and the stone afterwards.
void level11LeverPusher(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int lever = scene.onSurface("Lever", "Lever", level.next("Lever"), 69.0f, 0.5f);
	scene.applicable(scene.box(lever, 0.3f, 0.5f, true), kLevel11ActionSpot);
	level.skeleton(lever, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");

	const int pusher = scene.onSurface("MovablePusher", "MovablePusher", level.next("MovablePusher"), 63.0f, 0.7f,
	                                   "{\"PushSpeed\": 3.0, \"PullSpeed\": -2.0, \"PushForce\": 2000.0}",
	                                   b2_dynamicBody);
	// Its top is a deck the hero stands on when he climbs over it. Heavy, so that the hero running
	// into it does not send it rolling: it goes where he pushes it.
	b2Fixture* carriage = scene.box(pusher, 0.8f, 0.3f, false);
	carriage->SetDensity(80.0f);
	scene.body(pusher)->ResetMassData();
	scene.ground(carriage, "WOOD");
	scene.flag(pusher, "IsGravityApplicable");
	level.image(pusher, "textures/objects/pusher_body.png", 0.6f, 1.5f, "MovablePusherImage");
	// The handle on the side the hero comes from, up to his waist, where he leans on it.
	const int handle = scene.part(pusher, "DragBody", b2Vec2(-1.0f, 0.1f), b2_dynamicBody);
	scene.ground(scene.box(handle, 0.1f, 0.4f, false), "WOOD");
	level.image(handle, "textures/objects/machines/door.png", 0.8f, 1.5f, "MovablePusherHandleImage");
	scene.weld(pusher, handle, "DragBodyWeld");
	const int deck = scene.part(pusher, "DragMainBody", b2Vec2(0.0f, 0.25f), b2_dynamicBody);
	scene.box(deck, 0.5f, 0.05f, true);
	scene.weld(pusher, deck, "DragMainBodyWeld");
	const int piston = scene.part(pusher, "PistonBody", b2Vec2(1.05f, -0.1f), b2_dynamicBody);
	scene.ground(scene.box(piston, 0.2f, 0.2f, false), "METAL");
	level.image(piston, "textures/objects/pusher_piston.png", 0.4f, 1.4f, "MovablePusherPistonImage");
	scene.prismatic(pusher, piston, b2Vec2(1.0f, 0.0f), "PistonJoint", 0.0f, 1.0f, 0.0f, 2000.0f);
	for (const auto& side : {std::make_pair("LeftWheel", -0.5f), std::make_pair("RightWheel", 0.5f)})
	{
		const int wheel = scene.part(pusher, side.first, b2Vec2(side.second, -0.5f), b2_dynamicBody);
		scene.circle(wheel, 0.2f, false);
		level.image(wheel, "textures/objects/pusher_wheel.png", 0.4f, 1.6f, std::string(side.first) + "Image");
		scene.revolute(pusher, wheel, scene.body(wheel)->GetPosition(),
		               std::string(side.first) == "LeftWheel" ? "LeftMotorJoint" : "RightMotorJoint", 5.0f, 1000.0f);
	}

	// The ledge stops the wheels; the piston reaches over it to the stone.
	level.block("StoneLedge", 53.2f, 0.65f, 0.25f);
	const float half = 0.3f;
	const int stone = scene.onSurface("PusherStone", "Brick", level.next("Brick"), 52.2f, 0.25f + half + 0.02f,
	                                  std::string(), b2_dynamicBody);
	b2Fixture* rock = scene.box(stone, half, half, false);
	// Too heavy for the hero to shove off the ledge himself.
	rock->SetDensity(15.0f);
	scene.body(stone)->ResetMassData();
	scene.ground(rock, "STONE");
	scene.flag(stone, "IsGravityApplicable");
	level.image(stone, "textures/menu/rock_graves.png", 2.0f * half, 1.5f, "PusherStoneImage");
}

/// The scissors, and the chain hanging over the way that they cut.
void level11Chain(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int scissors = level11SpriteItem(scene, level, "Scissors", "SCISSORS", 41.5f, "textures/items/scissors.png");
	const int chain = scene.onSurface("ChainToCut", "Chain", level.next("Chain"), 38.0f, 4.5f);
	scene.box(chain, 0.1f, 0.1f, true);
	const int weight = scene.part(chain, "ChainWeight", b2Vec2(0.0f, -1.5f), b2_dynamicBody);
	b2Fixture* links = scene.box(weight, 0.1f, 1.4f, false);
	b2Filter filter = links->GetFilterData();
	filter.maskBits = SceneWriter::kPlanetCategory;
	links->SetFilterData(filter);
	scene.revolute(chain, weight, scene.body(chain)->GetPosition(), "CutChainJoint");
	level.image(weight, "textures/objects/machines/saw_rail.png", 2.8f, 1.2f, "ChainToCutImage");
	const int spot = level.thing("ChainActionEventBody", "ActionEventBody", 38.0f, 0.6f, 1.2f, true);
	scene.applicable(scene.box(spot, 0.6f, 1.2f, true), level11TakesItem("SpriteInventoryObject", scissors));
}

void level11HouseDoor(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.sunkenButton("MovePlatformButton", 45.5f);
	// The door slides down into its sill while the button is held, and shuts quickly: too far
	// from the button for the hero to step off it and reach the door before it is up again.
	const int frame = scene.onSurface("HouseDoor", "HouseDoor", level.next("HouseDoor"), 34.0f, 2.8f);
	scene.box(frame, 0.1f, 0.1f, true);
	const int panel = scene.part(frame, "HouseDoorBody", b2Vec2(0.0f, -1.3f), b2_dynamicBody);
	scene.box(panel, 0.5f, 1.2f, true);
	scene.prismatic(frame, panel, b2Vec2(0.0f, 1.0f), "HouseDoorJoint", -2.4f, 0.0f, 4.0f, 1.0e4f);
	level.image(panel, "textures/objects/machines/house_door.png", 2.4f, 1.2f, "HouseDoorImage");
}

void level11Grave(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int flowers = level11SpriteItem(scene, level, "Flovers", std::string(), 30.5f, "textures/items/flowers.png");
	const int grave = level.thing("FloverGrave", "FloverGrave", 27.0f, 0.6f, 0.5f, true, "{\"State\": \"ROOTS\"}");
	scene.applicable(scene.box(grave, 0.9f, 0.9f, true), level11TakesItem("SpriteInventoryObject", flowers));
	level.skeleton(grave, "FloverGrave/skeleton", "FloverGrave", 1.2f, 1.2f, "Roots");
}

void level11Church(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int body = level.thing("Church", "Church", 18.0f, 2.0f, 4.0f, true);
	// The door at the church's foot, where the hero stands.
	scene.applicable(scene.box(body, 1.0f, 1.5f, true, std::string(), std::string(), b2Vec2(0.0f, -2.5f)),
	                 kLevel11ActionSpot);
	level.skeleton(body, "scenery/Church/skeleton", "Church", 8.0f, 0.5f, "Wait");
	chapter2ChurchEffects(level, body);
	for (float polar : {14.0f, 21.5f})
	{
		const int crow = level.thing("Crow", "Crow", polar, 0.3f, 0.3f, true, "{\"CowardlyObject\": {\"Radius\": 3}}");
		level.skeleton(crow, "setpieces/Crow/skeleton", "ImageCrow", 0.8f, 2.5f, "Sit", "ImageCrow");
	}
	const int lift = level.thing("SpineLift", "SpineLift", 15.0f, 0.6f, 2.0f, true);
	level.skeleton(lift, "SpineLift/skeleton", "Animation", 4.0f, 2.2f, "Down");
	level.emitter("SpineLiftGroundHit", 15.0f);
	level.lightDeparture(18.0f);
	level11Cliff(level, "EndCliff", 8.0f);
}
} // namespace

bool writeLevel11Scene(const std::string& path)
{
	SceneWriter scene(kLevel11Radius);
	scene.drawnPlanet();
	scene.planetOwnCategory();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level11Start(scene, level);
	level11BellGate(scene, level);
	level11Coffin(scene, level);
	level11LeverPusher(scene, level);
	level11Chain(scene, level);
	level11HouseDoor(scene, level);
	level11Grave(scene, level);
	level11Church(scene, level);
	level.parallax(2);
	return scene.write(path);
}
