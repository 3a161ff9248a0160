// Level 20 ("lvl20.json"), described in metres and degrees round its planet. The hero steps out
// at the top and walks left (anticlockwise) into the arena, with its two doors, two cages and the
// nine creatures waiting behind them; the key its last wave leaves is for the valve cage further
// on. Past the arena the battery place with the garland, the lanterns and the crow over the dark
// pit, the three buttons, panels and the number lever beside the number guy, the coin slot and
// the boat whose swing is the only way up the sea cliff; then the light core in its valve cage,
// the ferris wheel and the house with their power cages, the armour monster, the spider bells
// and the eye-lock gate, the cave door with its gears, and home. Right of the start, behind the
// way, a battery switch waits with its battery; a music machine plays by the way to the arena, and
// the spider's nest hangs on its ledge.
#include "Level20Scene.h"
#include "ChapterThreeEffects.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <cmath>
#include <string>

namespace
{
constexpr float kLevel20Radius = 30.0f;
constexpr float kLevel20PenLift = 4.5f;
const char* const kLevel20ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
constexpr float kLevel20Degrees = 3.14159265f / 180.0f;
// Fixtures meet when their groups share a bit: the spider's jaws meet the ground's group and the
// bells' solid parts, which nothing else meets (the hero walks through the bells).
constexpr int16 kLevel20BellGroup = 2;
// The boat hangs this far under its anchors, swings this many degrees either way, and rests here.
constexpr float kLevel20BoatRope = 5.0f;
constexpr float kLevel20BoatSwing = 40.0f;
constexpr float kLevel20BoatPolar = 207.0f;

b2Vec2 level20Point(float polar, float lift)
{
	const float r = kLevel20Radius + lift;
	return b2Vec2(r * std::cos(polar * kLevel20Degrees), r * std::sin(polar * kLevel20Degrees));
}

std::string level20CameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1.6, \"ScaleTime\": 1.5}";
}

std::string level20TakesItem(const std::string& itemKey)
{
	return "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [{\"GUID\": \"" +
	       itemKey + "\", \"Action\": \"Apply\"}]}}";
}

std::string level20Item(const std::string& state, const std::string& typeName)
{
	return "{\"InventoryObject\": {\"InventoryObjectState\": \"" + state + "\", \"TypeName\": \"" + typeName + "\"}}";
}

void level20Cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int rock = level.thing(name, "Object", polar, 0.8f, 4.0f, false);
	level.image(rock, "textures/menu/rock_snow.png", 8.0f, 1.0f, name + "Image");
}

/// A particle emitter on the body, found by its name.
void level20Particles(SceneWriter& scene, int body, const std::string& file, float height, float order,
                      const std::string& name)
{
	scene.picture(ScenePicture(body, "", file, height, order, name));
}

/// A blood emitter of a creature; the creature places it where it bleeds.
void level20Blood(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "PhysicsParticles", level.next("PhysicsParticles"), polar, 1.0f);
	scene.box(body, 0.1f, 0.1f, true);
	level20Particles(scene, body, "boss_larva_barf.plist", 1.0f, 2.5f, "Blood");
}

int level20Lever(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "Lever", level.next("Lever"), polar, 0.5f);
	scene.applicable(scene.box(body, 0.3f, 0.5f, true), kLevel20ActionSpot);
	level.skeleton(body, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
	return body;
}

/// A picture item lying on the ground (or hidden until the script shows it), drawn height metres high.
int level20SpriteItem(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, int id, float polar,
                      const std::string& state, const std::string& typeName, const std::string& picture,
                      float height = 0.5f)
{
	const int body = scene.onSurface(name, "SpriteInventoryObject", id, polar, 0.3f, level20Item(state, typeName));
	scene.box(body, 0.25f, 0.25f, true);
	level.image(body, picture, height, 2.0f, "Image");
	return body;
}

void level20Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter3.png", 150.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	const int door = level.thing("Act3HomeDoor", "Act3HomeDoor", 89.0f, 0.6f, 1.2f, true);
	level.skeleton(door, "setpieces/Act3HomeDoor/skeleton", "Animation", 2.4f, 0.5f, "Wait");
	chapterThreeHomeDoorEffects(level, door);
	level.checkPoint("CheckPoint", 93.0f);
	level20Cliff(level, "StartCliff", 80.0f);
}

/// The battery place powers the garland, two lanterns and three buttons; the crow sits by them.
void level20Battery(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int battery = level.next("SpriteInventoryObject");
	level20SpriteItem(scene, level, "Battery", battery, 169.0f, "InWorld", "BATTERY",
	                  "textures/items/battery.png");
	const int place = scene.onSurface("BatteryPlace", "BatteryPlace", 0, 172.0f, 0.5f, "{\"IsHaveBattery\": false}");
	scene.applicable(scene.box(place, 0.5f, 0.5f, true), level20TakesItem("SpriteInventoryObject_" + std::to_string(battery)));
	const int slot = scene.onSurface("BatteryPlaceSlot", "SlotBattery", 0, 172.0f, 1.2f);
	scene.box(slot, 0.2f, 0.2f, true);
	const int garland = scene.onSurface("Garland", "Garland", 0, 174.0f, 4.0f);
	scene.box(garland, 1.5f, 0.3f, true);
	level.skeleton(garland, "setpieces/Garland/skeleton", "image0", 1.0f, 0.8f, "Off", std::string(), false);
	for (int id = 1; id <= 2; ++id)
	{
		const int lantern = scene.onSurface("LanternLight", "LanternLight", id, 171.0f + 5.0f * id, 1.2f);
		scene.box(lantern, 0.1f, 1.2f, true);
		level.skeleton(lantern, "LanternLight/skeleton", "LanternLight", 2.4f, 0.4f, "Off");
	}
	const int crow = scene.onSurface("LanternCrow", "Crow", 0, 176.0f, 2.5f);
	scene.box(crow, 0.2f, 0.2f, true);
	level.skeleton(crow, "setpieces/Crow/skeleton", "ImageCrow", 0.5f, 1.0f, "Sit", "ImageCrow", false);
	const int pit = scene.onSurface("PitDark", "PitDark", 0, 179.0f, 0.1f);
	scene.box(pit, 1.5f, 0.1f, true);
	level.image(pit, "textures/objects/machines/pit_dark.png", 1.0f, 2.5f, "image14");
}

/// Three buttons count the three panels up; the lever checks them against the garland.
void level20Code(SceneWriter& scene, PlanetLevelBuilder& level)
{
	for (int i = 1; i <= 3; ++i)
	{
		const float polar = 178.0f + 2.0f * static_cast<float>(i);
		const int button = scene.onSurface("Button" + std::to_string(i), "Button", i, polar, 0.5f);
		scene.applicable(scene.box(button, 0.3f, 0.5f, true), kLevel20ActionSpot);
		level.skeleton(button, "Button/skeleton", "Button", 0.8f, 1.5f, "Off");
		const int panel = scene.onSurface("NumberPannel" + std::to_string(i), "NumberPannel", i, polar, 3.0f);
		scene.box(panel, 0.4f, 0.5f, true);
		level.skeleton(panel, "NumberPannel/skeleton", "NumberPannelImage", 1.0f, 1.0f, "Wait", std::string(), false);
	}
	level20Lever(scene, level, "NumberLever", 186.0f);
	const int screwdriver = level.next("SpriteInventoryObject");
	level20SpriteItem(scene, level, "Screwdriver", screwdriver, 188.0f, "InWorld", "SCREWDRIVER",
	                  "textures/items/screwdriver.png", 0.18f);
	const int guy = scene.onSurface("NumberGuy", "NumberGuy", 0, 190.5f, 1.0f);
	scene.applicable(scene.box(guy, 0.5f, 1.0f, true),
	                 level20TakesItem("SpriteInventoryObject_" + std::to_string(screwdriver)));
	level.skeleton(guy, "NumberGuy/skeleton", "NumberGuyImage", 2.0f, 1.0f, "Stand");
	level20SpriteItem(scene, level, "Coin", level.next("SpriteInventoryObject"), 193.0f, "Hidden", "COIN",
	                  "textures/items/coin.png", 0.4f);
}

/// The boat and the two anchors its ropes hang from.
struct Level20BoatHangers
{
	int boat;
	int left;
	int right;
};

/// The coin slot starts the boat swinging over the cardboard sea. The boat hangs on two ropes
/// (its frame stays level); at the far end of its swing it lifts its deck near enough to the top
/// of the sea cliff for the hero to jump up, which from the ground or the still boat he cannot.
Level20BoatHangers level20Boat(SceneWriter& scene, PlanetLevelBuilder& level, int coinId)
{
	const int switcher = scene.onSurface("SwitcherCoin", "SwitcherCoin", 0, 196.0f, 0.6f);
	scene.applicable(scene.box(switcher, 0.3f, 0.6f, true),
	                 level20TakesItem("SpriteInventoryObject_" + std::to_string(coinId)));
	level.skeleton(switcher, "SwitcherCoin/skeleton", "image13", 1.2f, 1.5f, "Off");
	const int sea = scene.onSurface("Sea", "Sea", 0, kLevel20BoatPolar, 0.5f);
	scene.box(sea, 3.0f, 0.5f, true);
	level.skeleton(sea, "scenery/Sea/skeleton", "Sea", 1.0f, 2.0f, "Off");
	const int boat = scene.onSurface("Boat", "Boat", 0, kLevel20BoatPolar, 0.6f, std::string(), b2_dynamicBody);
	scene.ground(scene.box(boat, 1.6f, 0.3f, false, std::string(), std::string(), b2Vec2(0.0f, 0.0f)), "WOOD");
	level.image(boat, "textures/objects/machines/boat.png", 1.2f, 1.8f, "BoatImage");
	const int left = scene.part(boat, "BoatAnchorLeft", b2Vec2(-1.4f, kLevel20BoatRope + 0.3f));
	scene.box(left, 0.1f, 0.1f, true);
	const int right = scene.part(boat, "BoatAnchorRight", b2Vec2(1.4f, kLevel20BoatRope + 0.3f));
	scene.box(right, 0.1f, 0.1f, true);
	return Level20BoatHangers{boat, left, right};
}

/// The ropes from the anchors down to the deck's ends: the motors at the top swing them.
void level20BoatRopes(SceneWriter& scene, const Level20BoatHangers& hangers)
{
	const float half = kLevel20BoatRope * 0.5f;
	const char* tops[] = {"BoatJointTopLeft", "BoatJointTopRight"};
	const char* bottoms[] = {"BoatJointBottomLeft", "BoatJointBottomRight"};
	const int anchors[] = {hangers.left, hangers.right};
	for (int i = 0; i < 2; ++i)
	{
		const float x = i == 0 ? -1.4f : 1.4f;
		const int rope = scene.part(hangers.boat, "BoatRope", b2Vec2(x, 0.3f + half), b2_dynamicBody);
		scene.box(rope, 0.05f, half, true);
		b2Body* deck = scene.body(hangers.boat);
		scene.revolute(anchors[i], rope, deck->GetWorldPoint(b2Vec2(x, 0.3f + kLevel20BoatRope)), tops[i], 0.0f,
		               1.0e6f, -kLevel20BoatSwing, kLevel20BoatSwing);
		scene.revolute(rope, hangers.boat, deck->GetWorldPoint(b2Vec2(x, 0.3f)), bottoms[i]);
	}
}

/// The sea cliff past the boat: higher than a jump from the ground or from the still boat.
void level20SeaCliff(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int cliff = level.thing("SeaCliff", "Object", 220.6f, 2.0f, 1.6f, false);
	scene.ground(scene.body(cliff)->GetFixtureList(), "STONE");
	level.image(cliff, "textures/menu/rock_snow.png", 3.2f, 1.0f, "SeaCliffImage");
}

/// A door of the arena: it hangs over the way (its lower limit, open) and slides down across it
/// (its upper limit, shut).
void level20ArenaDoor(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int frame = scene.onSurface(name, "ArenaDoor", level.next("ArenaDoor"), polar, 3.8f);
	scene.box(frame, 0.1f, 0.1f, true);
	level20Particles(scene, frame, "pile_dust.plist", 1.0f, 1.3f, "Dust");
	const int leaf = scene.part(frame, "Door", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(leaf, 0.3f, 1.5f, false);
	level.image(leaf, "textures/objects/machines/slow_gates.png", 3.0f, 1.2f, name + "Image");
	scene.prismatic(frame, leaf, b2Vec2(0.0f, -1.0f), "Joint", 0.0f, 2.2f, 2.0f, 1.0e5f);
}

/// A cage: hanging up it shuts the creatures' pen, let down (its lower limit) it sinks and opens it.
void level20Cage(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int frame = scene.onSurface(name, "Cage", level.next("Cage"), polar, -0.1f);
	scene.box(frame, 0.1f, 0.1f, true);
	const int bars = scene.part(frame, "CageBody", b2Vec2(0.0f, 1.6f), b2_dynamicBody);
	// The bars strike whatever they fall on, and the curtain burns a hero who stands at them.
	scene.flag(scene.box(bars, 1.3f, 1.5f, true), "DamageFixture");
	level.image(bars, "textures/objects/machines/cage.png", 3.0f, 2.2f, name + "Image");
	level20Particles(scene, bars, "boss_moon_comet_trail.plist", 3.0f, 2.3f, "Curtain");
	level20Particles(scene, bars, "pile_dust.plist", 1.0f, 2.3f, "CurtainDust");
	level20Particles(scene, frame, "pile_landing_dust.plist", 1.0f, 2.3f, "FallDust");
	scene.prismatic(frame, bars, b2Vec2(0.0f, 1.0f), "Joint", -3.2f, 0.0f, -2.0f, 1.0e5f);
}

/// An arena creature's picture, standing on the floor under its body as the scene places it.
void level20CreatureSkeleton(PlanetLevelBuilder& level, int body, const std::string& type)
{
	if (type == "Dog")
		level.skeleton(body, "creatures/Dog/skeleton", "Dog", 1.2f, 1.6f, "Sit");
	else if (type == "Headless")
		level.skeleton(body, "creatures/Headless/skeleton", "HeadlessImage", 2.0f, 1.6f, "Sit");
	else
		level.skeleton(body, "creatures/HeadlessFast/skeleton", "HeadlessFastImage", 2.0f, 1.6f, "Sit");
}

void level20Creature(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, const std::string& type,
                     int id, float polar, float lift)
{
	// A dog closes in on the hero from as far as it stands up; the headless wake only at a touch.
	const std::string stand = type == "Dog" ? "14" : "0.5";
	const std::string custom = "{\"InitialState\": \"SIT\", \"Direction\": \"LEFT\", \"Life\": 1, "
	                           "\"WalkSpeed\": 2.5, \"RunSpeed\": 4.5, \"DashSpeed\": 7, \"MinDistanceToStand\": " +
	                           stand + ", "
	                           "\"MinDistanceToFollowPlayer\": 8, \"MinDistanceToAttack\": 0.8, "
	                           "\"MinDistanceToDash\": 4, \"MinDistanceToBark\": 6, \"MinDistanceToRunAway\": 2, "
	                           "\"MinDistanceToStartGrowl\": 1.5, \"MinDistanceToBite\": 1.2}";
	const int body = scene.onSurface(name, type, id, polar, lift + 0.9f, custom, b2_dynamicBody);
	b2Fixture* main = scene.box(body, 0.35f, 0.9f, false, "Main");
	scene.flag(main, "Damageable");
	scene.flag(body, "IsGravityApplicable");
	// The skeleton stands on the floor under the body, and the weapons follow its bones: a creature
	// waiting on a pen gets the skeleton of one on the arena floor it is brought down to, or its
	// blows would land a pen's height under it.
	b2Body* placed = scene.body(body);
	const b2Vec2 start = placed->GetPosition();
	placed->SetTransform(level20Point(polar, 0.9f), placed->GetAngle());
	level20CreatureSkeleton(level, body, type);
	placed->SetTransform(start, placed->GetAngle());
	if (type == "Dog")
	{
		for (const char* jaw : {"LeftMaxilla", "RightMaxilla"})
			scene.flag(scene.box(scene.part(body, jaw, b2Vec2(0.6f, 0.2f), b2_kinematicBody), 0.2f, 0.15f, true),
			           "DamageFixture");
		// What it bleeds as it dies.
		level.particles(body, "blood_drops.plist", 1.0f, 0.0f, "DogBlood");
	}
	else if (type == "Headless")
	{
		for (const char* arm : {"LeftDamageBody", "RightDamageBody"})
			scene.flag(scene.box(scene.part(body, arm, b2Vec2(0.0f, 0.5f), b2_kinematicBody), 0.2f, 0.2f, true),
			           "DamageFixture");
	}
	else
	{
		scene.flag(scene.box(scene.part(body, "DamageBody", b2Vec2(0.0f, 0.5f), b2_kinematicBody), 0.3f, 0.3f, true),
		           "DamageFixture");
		// Kicked up at its feet while it dashes.
		level.particles(body, "pile_dust.plist", 2.0f, -0.9f, "DashDust");
	}
}

/// The arena: the event shuts the doors behind the hero; the creatures wait in pens under the
/// cages at both ends and are brought to the six places when their wave comes.
void level20Arena(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level20ArenaDoor(scene, level, "DoorRight", 134.0f);
	level20ArenaDoor(scene, level, "DoorLeft", 166.0f);
	level.zone("ArenaEvent", "EventBody", 140.0f);
	level.thing("ArenaCameraPoint", "RadialCameraPoint", 150.0f, 0.2f, 0.2f, true, level20CameraPoint(1));
	const int arena = scene.onSurface("Arena", "Arena", 0, 150.0f, 6.0f);
	scene.box(arena, 0.2f, 0.2f, true);
	level.image(arena, "textures/objects/arena_curtain.png", 10.0f, 3.0f, "Curtain");
	level20Cage(scene, level, "CageRight", 138.0f);
	level20Cage(scene, level, "CageLeft", 162.0f);
	const float left[] = {158.0f, 155.0f, 152.0f};
	const float right[] = {142.0f, 145.0f, 148.0f};
	for (int i = 0; i < 3; ++i)
	{
		level.thing("EnemyPositionLeft" + std::to_string(i + 1), "Object", left[i], 0.1f, 0.9f, true);
		level.thing("EnemyPositionRight" + std::to_string(i + 1), "Object", right[i], 0.1f, 0.9f, true);
	}
	// The pens: shelves high over the cages, out of the hero's reach until a wave brings them down.
	for (const float polar : {139.6f, 160.4f})
	{
		const int shelf = scene.onSurface("ArenaPen", "Object", level.next("Object"), polar, kLevel20PenLift);
		scene.box(shelf, 2.2f, 0.1f, false);
		const std::string pen = "ArenaPen" + std::to_string(static_cast<int>(polar));
		level.imageAlong(shelf, "textures/objects/machines/pit_bridge.png", 0.2f, 1.6f, 2.2f, 1.0f, pen + "Floor");
		for (const float side : {-2.1f, 2.1f})
		{
			scene.box(shelf, 0.1f, 1.0f, false, std::string(), std::string(), b2Vec2(side, 1.0f));
			level.imageUp(shelf, "textures/objects/machines/door.png", 1.0f, 1.0f, 1.0f,
			              pen + (side < 0.0f ? "Left" : "Right"), b2Vec2(side, 1.0f));
		}
	}
	const char* types[] = {"Dog", "Headless", "HeadlessFast"};
	for (int kind = 0; kind < 3; ++kind)
		for (int n = 1; n <= 3; ++n)
		{
			const std::string name = std::string(types[kind]) + std::to_string(n);
			const float polar = (n % 2 ? 159.2f : 138.4f) + 1.2f * static_cast<float>(kind);
			level20Creature(scene, level, name, types[kind], n, polar, kLevel20PenLift + 0.1f);
			level20Blood(scene, level, name + "BloodHit", polar);
			if (kind == 1)
				level20Blood(scene, level, name + "BloodDead", polar);
		}
	level20Blood(scene, level, "HeadlessFast1BloodHitDead", 161.0f);
	level20SpriteItem(scene, level, "PowerCageKey", level.next("SpriteInventoryObject"), 170.0f, "Hidden",
	                  "CATCHER_KEY", "textures/items/key.png", 0.25f);
	level20Creature(scene, level, "HeadlessFast4", "HeadlessFast", 4, 241.0f, 0.0f);
}

/// The light core waits in the valve cage; the ferris wheel and the house piles want its power.
void level20PowerCages(SceneWriter& scene, PlanetLevelBuilder& level, int keyId)
{
	const int core = scene.onSurface("LightCore", "SpineInventoryObject", level.next("SpineInventoryObject"), 227.0f,
	                                 1.0f, level20Item("InWorld", "LIGHT_CORE"));
	scene.box(core, 0.3f, 0.3f, true);
	level.skeleton(core, "items/Battery/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	const char* cages[] = {"PowerCageValves", "PowerCageFerrisWheel", "PowerCageHouse"};
	const float polar[] = {228.0f, 232.0f, 251.0f};
	for (int i = 0; i < 3; ++i)
	{
		const int cage = scene.onSurface(cages[i], "PowerCage", i, polar[i], 0.8f);
		// The ferris wheel's cage gives the core back to the hero's Action, for the house.
		std::string items = "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": ["
		                    "{\"GUID\": \"SpineInventoryObject_0\", \"Action\": \"";
		items += i == 1 ? "All\"" : "Apply\"";
		items += i == 0 ? ", \"IsUsed\": true}, {\"GUID\": \"SpriteInventoryObject_" + std::to_string(keyId) +
		                      "\", \"Action\": \"Apply\"}]}}"
		                : "}]}}";
		scene.applicable(scene.box(cage, 0.5f, 0.8f, true), items);
		level.skeleton(cage, "PowerCage/skeleton", "image18", 1.6f, 1.5f, "OnPower");
	}
	// The ferris wheel turns on its hub at the top of its stand.
	const int wheel = scene.onSurface("FerrisWhellPlatform", "FerrisWheel", 0, 236.0f, 4.5f, std::string(),
	                                  b2_dynamicBody);
	scene.circle(wheel, 3.0f, true);
	level.image(wheel, "textures/objects/machines/ferris_wheel.png", 6.0f, -0.5f, "FerrisWheelImage");
	const int stand = scene.part(wheel, "FerrisStand", b2Vec2(0.0f, 0.0f));
	scene.box(stand, 0.2f, 0.2f, true);
	scene.revolute(stand, wheel, scene.body(wheel)->GetPosition(), "FerrisWhellRevolut", 0.0f, 1.0e4f);
	level20Lever(scene, level, "LeverHouse", 248.0f);
	// The piles are found broken: a wrench lying on the way repairs them.
	const int wrench = level.next("SpriteInventoryObject");
	level20SpriteItem(scene, level, "PilesWrench", wrench, 243.0f, "InWorld", "WRENCH",
	                  "textures/items/wrench.png", 0.25f);
	// The house hangs a little over the ground at the foot of its rail, so a restore that runs it
	// there finds the rail's end.
	const int piles = scene.onSurface("HousePiles", "HousePiles", 0, 254.0f, 1.05f);
	scene.applicable(scene.box(piles, 2.2f, 1.0f, true),
	                 level20TakesItem("SpriteInventoryObject_" + std::to_string(wrench)));
	const int house = scene.part(piles, "HousePilesBody", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(house, 1.5f, 1.0f, false);
	level.skeleton(house, "HousePiles/skeleton", "image20", 2.0f, 1.0f, "Wait");
	// Lowered by the lever, the piles lift the house off the way (the rail points down).
	scene.prismatic(piles, house, b2Vec2(0.0f, -1.0f), "PrismaticMechanismJoint", -2.6f, 0.0f, 0.0f, 1.0e5f);
}

/// A bell on a fixed anchor: dynamic so the hero's blade meets it, welded so nothing pushes it.
/// The hero's blows land on its sensor; the spider's bite on the solid part only the jaws meet.
void level20Bell(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int bell = scene.onSurface(name, "Bell", level.next("Bell"), polar, 0.7f, std::string(), b2_dynamicBody);
	scene.box(bell, 0.4f, 0.7f, true);
	const int anchor = scene.part(bell, "BellAnchor", b2Vec2(0.0f, 0.0f));
	scene.box(anchor, 0.1f, 0.1f, true);
	scene.weld(anchor, bell, name + "Anchor");
	scene.flag(scene.box(bell, 0.4f, 0.7f, true, "DamageFixture"), "Damageable");
	b2Fixture* solid = scene.box(bell, 0.3f, 0.65f, false, "DamageFixture");
	scene.flag(solid, "Damageable");
	b2Filter filter = solid->GetFilterData();
	filter.groupIndex = kLevel20BellGroup;
	solid->SetFilterData(filter);
	level.skeleton(bell, "Bell/skeleton", "ImageBell", 1.4f, 1.5f, "Wait");
}

/// The armour monster guards the bells. The spider sleeps on a ledge over the way before the
/// spider bell; a blow on a bell wakes it, and its bite on the spider bell opens the eye lock.
void level20SpiderGate(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int monster = scene.onSurface("ArmorMonster1", "ArmorMonster", 1, 258.0f, 1.2f,
	                                    "{\"State\": \"WAIT\", \"Life\": 3, \"BarrierLife\": 3, \"WalkSpeed\": 1.5}",
	                                    b2_dynamicBody);
	scene.flag(scene.box(monster, 0.6f, 1.2f, false, "Main"), "Damageable");
	scene.flag(monster, "IsGravityApplicable");
	level.skeleton(monster, "creatures/ArmorMonster/skeleton", "Animation", 2.6f, 1.6f, "Wait");
	for (const char* arm : {"DamageArm1", "DamageArm2"})
		scene.flag(scene.box(scene.part(monster, arm, b2Vec2(0.8f, 0.4f), b2_kinematicBody), 0.3f, 0.3f, true),
		           "DamageFixture");
	level20Particles(scene, monster, "pile_dust.plist", 1.0f, 1.7f, "AuraStrike");
	level20Bell(scene, level, "SpiderBell", 263.0f);
	level20Bell(scene, level, "BellOnBox", 268.0f);

	// The ledge: 3 m over the way, the hero walks beneath it.
	const int ledge = level.thing("SpiderLedge", "Object", 260.0f, 1.2f, 0.2f, false);
	scene.ground(scene.body(ledge)->GetFixtureList(), "STONE");
	scene.body(ledge)->SetTransform(level20Point(260.0f, 3.2f), scene.body(ledge)->GetAngle());
	level.imageAlong(ledge, "textures/objects/wood.png", 0.4f, 1.6f, 1.2f, 1.0f, "SpiderLedgeImage");
	// Asleep on the ledge until an alarm wakes it.
	const int spider = level.spider("Spider", 260.0f, 3.4f + PlanetLevelBuilder::kSpiderLift,
	                                "{\"State\": \"SleepUp\", \"Speed\": 1.5, \"AlarmRadius\": 9.0, "
	                                "\"StartGroupName\": \"Walk\", \"MovementGroups\": "
	                                "[{\"Name\": \"Walk\", \"BarriersId\": [1, 2]}]}");
	// Once down it keeps watch under its ledge, behind the hero.
	level.spiderMarker(spider, "SpiderBarrier", "SpiderBarrier1", 1, 261.5f);
	level.spiderMarker(spider, "SpiderBarrier", "SpiderBarrier2", 2, 259.5f);
	// Where an alarm sends it: the bell, to bite it.
	level.spiderMarker(spider, "AlarmBarrier", "SpiderAlarm", 0, 260.0f, "{\"Action\": \"Attack\", \"ActionCount\": 1}");

	// One spider bites with one strength, so one eye locks the gate.
	const int lock = scene.onSurface("SpiderEyeLock", "EyeLock", 0, 270.0f, 3.5f);
	scene.box(lock, 0.3f, 0.3f, true);
	level.skeleton(lock, "EyeLock/skeleton", "ImageEyeLock", 0.6f, 1.0f, "Closed", std::string(), false);
	const int gate = scene.onSurface("SpiderGate", "Gate", 0, 271.0f, 1.5f);
	scene.box(gate, 0.3f, 1.5f, false);
	level.skeleton(gate, "GateBack/skeleton", "ImageGateBack", 3.0f, 0.5f, "Closed");
	level.skeleton(gate, "GateForward/skeleton", "ImageGateForward", 3.0f, 1.5f, "Closed");
}

/// The cave door rises and falls by its lever while its repaired gears wait.
void level20Cave(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int gears = scene.onSurface("GearDoor", "GearDoor", 0, 276.0f, 1.0f);
	const int wrench = level.next("SpriteInventoryObject");
	level20SpriteItem(scene, level, "Gear", wrench, 274.0f, "InWorld", "GEAR", "textures/items/gear.png", 0.45f);
	scene.applicable(scene.box(gears, 0.5f, 0.5f, true),
	                 level20TakesItem("SpriteInventoryObject_" + std::to_string(wrench)));
	level.skeleton(gears, "GearDoor/skeleton", "GearDoorImage", 1.0f, 1.5f, "Broken", std::string(), false);
	level20Lever(scene, level, "CaveLever", 278.0f);
	const int frame = scene.onSurface("CaveDoor", "Door", 0, 281.0f, -0.1f);
	scene.box(frame, 0.1f, 0.1f, true);
	const int leaf = scene.part(frame, "DoorBody", b2Vec2(0.0f, 1.5f), b2_dynamicBody);
	scene.box(leaf, 0.3f, 1.5f, false);
	level.image(leaf, "textures/objects/machines/door.png", 3.0f, 1.2f, "CaveDoorImage");
	// The lever's run toward the lower limit lifts the leaf off the way (the rail points down).
	scene.prismatic(frame, leaf, b2Vec2(0.0f, -1.0f), "PrismaticMechanismJoint", -3.2f, 0.0f, 0.0f, 1.0e5f);
}

/// The effects the armour monster and the fourth fast headless show, found by their names.
void level20Emitters(SceneWriter& scene, PlanetLevelBuilder& level)
{
	for (const char* suffix : {"HitParticles", "AuraDamageParticles", "Parts", "GroundScratchLeft",
	                           "GroundScratchRight", "StrongGroundHit", "WeakGroundHit"})
		level20Blood(scene, level, std::string("ArmorMonster1") + suffix, 258.0f);
	for (const char* suffix : {"BloodHit", "BloodDead", "Parts"})
		level20Blood(scene, level, std::string("HeadlessFast4") + suffix, 241.0f);
}

/// The light the hero raises with the light key.
void level20Aura(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int aura = scene.onSurface("PlayerLightAura", "PlayerLightAura", level.next("PlayerLightAura"), 90.0f, 1.0f,
	                                 std::string(), b2_kinematicBody);
	scene.box(aura, 0.5f, 0.5f, true);
	level.skeleton(aura, "PlayerLightAura/skeleton", "AuraImage", 2.0f, 2.6f, "Empty", "AuraImage", false);
}

/// Right of the start, behind the way: a battery switch and a battery of its own lying before it.
/// The hero puts the battery in and throws the switch on and off; it lights its lamp.
void level20BatterySwitch(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int battery = level.next("SpriteInventoryObject");
	level20SpriteItem(scene, level, "SwitcherBattery", battery, 86.5f, "InWorld", "BATTERY",
	                  "textures/items/battery.png");
	const int switcher = scene.onSurface("Switcher", "Switcher", level.next("Switcher"), 83.5f, 0.6f);
	scene.applicable(scene.box(switcher, 0.3f, 0.6f, true),
	                 level20TakesItem("SpriteInventoryObject_" + std::to_string(battery)));
	level.skeleton(switcher, "Switcher/skeleton", "image2", 1.2f, 1.5f, "Wait");
}

/// The music machine by the way into the arena plays the level's tune from where it stands, and
/// the spider's nest hangs on the spider's ledge.
void level20Props(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int machine = scene.onSurface("Lvl20MusicMachine", "Lvl20MusicMachine", level.next("Lvl20MusicMachine"),
	                                    100.0f, 0.8f, "{\"choir\": 1, \"drums_shakers\": 0.5}");
	scene.box(machine, 0.6f, 0.8f, true);
	level.skeleton(machine, "setpieces/MusicMachine/skeleton", "MusicMachine", 1.6f, 0.4f, "On");
	scene.part(machine, "SoundBody", b2Vec2(0.0f, 0.6f));
	// No fixture: the web is drawn over the ledge's end, where nothing walks into it.
	const int nest = scene.onSurface("SpiderNest", "SpiderNest", level.next("SpiderNest"), 261.2f, 3.9f);
	level.image(nest, "textures/objects/scenery/spider_nest.png", 1.0f, 0.9f, "SpiderNestImage");
}

void level20Home(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int home = level.thing("Home", "Home", 287.0f, 1.5f, 2.0f, true);
	level.skeleton(home, "setpieces/Home/skeleton", "Home", 4.0f, 0.5f, "Wait");
	level.actionSpot(home, 287.0f, 2.0f, 286.0f, 0.8f, 1.2f);
	chapterThreeHomeEffects(level, home, 2.0f);
	level.thing("HomeCameraPoint", "RadialCameraPoint", 287.0f, 0.2f, 0.2f, true, level20CameraPoint(2));
	const int lantern = scene.onSurface("HomeLanternLight", "LanternLight", 0, 284.0f, 1.2f);
	scene.box(lantern, 0.1f, 1.2f, true);
	level.skeleton(lantern, "LanternLight/skeleton", "LanternLight", 2.4f, 0.4f, "Off");
	level20Cliff(level, "HomeCliff", 295.0f);
}
} // namespace

bool writeLevel20Scene(const std::string& path)
{
	SceneWriter scene(kLevel20Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level20Start(scene, level);
	level20Battery(scene, level);
	level20Code(scene, level);
	const Level20BoatHangers hangers = level20Boat(scene, level, 2);
	level20Arena(scene, level);
	level20PowerCages(scene, level, 3);
	level20SpiderGate(scene, level);
	level20Cave(scene, level);
	level20Home(scene, level);
	// Added after the rest, so the bodies the arena's fight meets keep their order.
	level20BoatRopes(scene, hangers);
	level20SeaCliff(scene, level);
	level20Emitters(scene, level);
	level20Aura(scene, level);
	level.parallax(3);
	// After everything else, so no body the fights meet changes its place in the scene.
	level20BatterySwitch(scene, level);
	level20Props(scene, level);
	// At the Home's door, where the hero leaves; placed last, so the bodies
	// before it keep their order.
	level.lightDeparture(286.0f);
	return scene.write(path);
}
