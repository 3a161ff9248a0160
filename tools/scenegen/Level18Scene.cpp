// Level 18 ("lvl18.json"), described in metres and degrees round its planet. The hero steps out
// of the home door at the top of the snowy town. Left (anticlockwise) lies the dark trail: the
// left gates and their button, the left switcher with its moving block, the wrench and the
// spare part, the house with its floor, door, lever, button and slow gates, and the Home at the
// end. Right (clockwise) lies the strange trail: the right gates, switcher and block, the bell
// and the spiders' streets, guarded by the armoured monster, where the puzzle spider walks
// between the house and the planet.
// A princess statue takes the hero's light where the dark trail begins; past the left block a
// second one gives it back, before the house's wall that only the light opens; the same light
// mends the ruined pavilion over the way there.
// Machines run on a rail of their own: their moving bodies meet one another, not the hero, but
// for those that bar the way. The buttons are plates sunk in the ground, which the hero and the
// spiders press as they walk on. The left gates, the left block, the house's wall, its door and
// the house gates bar the dark trail until each is solved: the left button for its gates, the
// spare part (or the wrench) for the block, the light for the wall, the lever for the door and
// the house button, held by the hero or the puzzle spider, for the house gates. The right gates
// stand across the strange trail over their own plate, which lifts them for the hero from either
// side, so that the way to the bell and back stays open.
#include "Level18Scene.h"
#include "ChapterThreeEffects.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr float kRadius = 16.0f;
constexpr int16 kLevel18RailGroup = 2;
// A machine that bars the way meets the hero and the ground as well.
constexpr int16 kLevel18BarGroup = SceneWriter::kGroundGroup | kLevel18RailGroup;
// The spiders' own category: the gates buttons' plates let them walk over unfelt.
constexpr uint16 kLevel18SpiderCategory = 0x0004;
// The puzzle spider's: it walks past the princess statues, which stop the other spiders.
constexpr uint16 kLevel18PuzzleSpiderCategory = 0x0008;
const char* const kLevel18ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
const char* const kLevel18Bite = "{\"Action\": \"Attack\", \"ActionCount\": 1}";

std::string level18CameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

void level18Rail(b2Fixture* fixture, bool barsTheWay = false)
{
	b2Filter filter = fixture->GetFilterData();
	filter.groupIndex = barsTheWay ? kLevel18BarGroup : kLevel18RailGroup;
	fixture->SetFilterData(filter);
}

enum class Level18Slide
{
	Up,          ///< stands on the ground, its upper limit travel metres up
	Down,        ///< stands raised, its lower limit on the ground
	UpFromUpper  ///< stands on the ground at its upper limit; its lower limit is travel metres up
};

/// A frame on the surface and a part sliding up and down on a motor-driven rail of the given
/// travel; answers the sliding part. A part that bars the way meets the hero.
int slider(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, const std::string& type,
           float polar, const std::string& movingType, const std::string& joint, float halfWidth, float halfHeight,
           float travel, float speed, const std::string& picture, Level18Slide slide = Level18Slide::Up,
           bool barsTheWay = false)
{
	const int frame = scene.onSurface(name, type, level.next(type), polar, 0.1f);
	scene.box(frame, 0.1f, 0.1f, true);
	const bool raised = slide == Level18Slide::Down;
	const float lift = halfHeight + (raised ? travel : 0.0f);
	const int moving = scene.part(frame, movingType, b2Vec2(0.0f, lift), b2_dynamicBody);
	level18Rail(scene.box(moving, halfWidth, halfHeight, false), barsTheWay);
	if (slide == Level18Slide::UpFromUpper)
		scene.prismatic(frame, moving, b2Vec2(0.0f, -1.0f), joint, -travel, 0.0f, speed, 1.0e5f);
	else
		scene.prismatic(frame, moving, b2Vec2(0.0f, 1.0f), joint, raised ? -travel : 0.0f, raised ? 0.0f : travel,
		                speed, 1.0e5f);
	level.image(moving, picture, 2.0f * halfHeight, 1.1f, name + "Image");
	return moving;
}

constexpr float kLevel18HouseButtonPolar = 135.5f;
/// The house gates stand this far round from their button, clear of its plate and of a hero
/// standing at its far end.
constexpr float kLevel18HouseGatesOffset = 4.1f;
constexpr float kLevel18GatesHalfHeight = 1.5f;
constexpr float kLevel18GatesTravel = 2.5f;

/// Slow gates across the way: a heavy gate standing shut on the ground, where it rests as it
/// starts (its rail runs downward, so shut is its upper limit). Its button lifts it; let go, it
/// slides back down slowly and strikes what it comes down on. Only the blade under its foot hurts,
/// so a hero who walks into a shut gate is stopped, not struck. The spiders slip through its bars,
/// as they walk over the buttons' plates unfelt.
void slowGates(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar,
               const std::string& custom = std::string())
{
	const int frame = scene.onSurface(name, "SlowGates", level.next("SlowGates"), polar, 0.1f, custom);
	scene.box(frame, 0.1f, 0.1f, true);
	const int gate = scene.part(frame, "Gate", b2Vec2(0.0f, kLevel18GatesHalfHeight), b2_dynamicBody);
	b2Fixture* bars = scene.box(gate, 0.3f, kLevel18GatesHalfHeight, false);
	// Narrower than the bars: a hero standing against them keeps clear of it.
	b2Fixture* blade = scene.box(gate, 0.2f, 0.25f, true, std::string(), std::string(),
	                             b2Vec2(0.0f, -kLevel18GatesHalfHeight - 0.15f));
	for (b2Fixture* fixture : {bars, blade})
	{
		level18Rail(fixture, true);
		b2Filter filter = fixture->GetFilterData();
		filter.maskBits =
			static_cast<uint16>(filter.maskBits & ~(kLevel18SpiderCategory | kLevel18PuzzleSpiderCategory));
		fixture->SetFilterData(filter);
	}
	scene.flag(blade, "DamageFixture");
	scene.prismatic(frame, gate, b2Vec2(0.0f, -1.0f), "SlowGatesJoint", -kLevel18GatesTravel, 0.0f, 0.0f, 1.0e5f);
	level.image(gate, "textures/objects/machines/slow_gates.png", 2.0f * kLevel18GatesHalfHeight, 1.1f,
	            name + "Image");
}

/// Half the gap under the gates between the two lengths of their plate, and how far each length
/// reaches on from it.
constexpr float kLevel18PlateGapHalf = 0.65f;
constexpr float kLevel18PlateLength = 1.1f;

/// A gates button sunk in the street under its gates, a length of plate either side of them with
/// a gap under the gates between: the hero steps on it from either side and the gates fly up before
/// he reaches them, and the plate holds them up while he crosses (the gap is too short for it to
/// spring back). A hero who stops in the gap stands under the gates off the plate, and they slide
/// down onto him.
void gatesPlate(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	constexpr float kSunk = -0.13f;
	constexpr float kTravel = 0.15f;
	const int frame = scene.onSurface(name, "PrismaticButton", level.next("PrismaticButton"), polar, kSunk);
	scene.box(frame, 0.6f, 0.05f, true);
	const int plate = scene.part(frame, "ButtonBody", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	// Each length follows the planet's curve, its ends sloped as the other buttons' are.
	const float radius = scene.planetRadius() + kSunk;
	auto corner = [radius](float along, float height) {
		const float angle = along / radius;
		return b2Vec2((radius + height) * std::sin(angle), (radius + height) * std::cos(angle) - radius);
	};
	for (const float side : {-1.0f, 1.0f})
	{
		const float inner = side * kLevel18PlateGapHalf;
		const float outer = side * (kLevel18PlateGapHalf + kLevel18PlateLength);
		const float slope = side * 0.3f;
		const b2Vec2 corners[] = {corner(inner, -0.06f), corner(outer, -0.06f), corner(outer - slope, 0.06f),
		                          corner(inner + slope, 0.06f)};
		b2Fixture* length = scene.polygon(plate, corners, 4);
		b2Filter filter = length->GetFilterData();
		filter.maskBits = static_cast<uint16>(0xFFFF & ~(SceneWriter::kPlanetCategory | kLevel18SpiderCategory |
		                                                  kLevel18PuzzleSpiderCategory));
		length->SetFilterData(filter);
		level.imageAlong(plate, "textures/objects/machines/moving_platform.png", 0.2f, 1.07f,
		                 0.5f * kLevel18PlateLength, 1.0f, name + (side < 0.0f ? "Image" : "FarImage"),
		                 b2Vec2(side * (kLevel18PlateGapHalf + 0.5f * kLevel18PlateLength), 0.0f));
	}
	// Slower to spring back than the other buttons, so that a hero crossing the gap keeps it down.
	scene.prismatic(frame, plate, b2Vec2(0.0f, 1.0f), "ButtonJoint", 0.0f, kTravel, 0.15f, 6.0f);
	level.raiseButtonPlate(frame, plate, kTravel);
}

std::string itemOf(const std::string& typeName)
{
	return "{\"InventoryObject\": {\"TypeName\": \"" + typeName + "\", \"InventoryObjectState\": \"InWorld\"}}";
}

/// The interaction set-up of a place that takes these items from the ring.
std::string level18TakesItems(const std::vector<std::string>& itemKeys)
{
	std::string items;
	for (const std::string& key : itemKeys)
		items += (items.empty() ? "" : ", ") + std::string("{\"GUID\": \"") + key + "\", \"Action\": \"Apply\"}";
	return "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [" + items + "]}}";
}

void arrival(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter3.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	level.playerEffects();
	level.lightAura(90.0f);
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	// The script sets the door at the hero's feet when the level starts.
	const int door = level.thing("Act3HomeDoor", "Act3HomeDoor", 90.0f, 0.6f, 1.0f, true);
	level.skeleton(door, "setpieces/Act3HomeDoor/skeleton", "Animation", 2.4f, 0.9f, "None");
	chapterThreeHomeDoorEffects(level, door);
	level.checkPoint("CheckPoint", 94.0f);
	level.dialogZone("SpiderDialogEventBody", 97.0f, "SPIDER_DIALOG");
}

/// Where one side's machines stand, in degrees round the planet.
struct Level18Mechanisms
{
	const char* side;
	float button;
	float gates;
	float switcher;
	float block;
	float blockHalfWidth;
	/// The button is a plate under the gates (its place is the gates'); otherwise it lies apart.
	bool plateUnderTheGates;
	/// The block stands down on the ground across the way; otherwise it stands raised.
	bool blockBarsTheWay;
	const char* switcherState;
};

/// A gates button and the slow gates it holds open, an up-down switcher and the big block it
/// sends up and down. The block stands where the level stops it as it starts: a block that bars
/// the way down on the ground, the other raised.
void mechanisms(SceneWriter& scene, PlanetLevelBuilder& level, const Level18Mechanisms& at,
                const std::string& takes = std::string())
{
	const std::string side = at.side;
	if (at.plateUnderTheGates)
	{
		gatesPlate(scene, level, side + "GatesButton", at.gates);
		// They fly up as the hero steps on the plate, even at a run.
		slowGates(scene, level, side + "SlowGates", at.gates, "{\"DownSpeed\": -20}");
	}
	else
	{
		// Sunk into the ground: the hero walks onto it and presses it. Spiders running to an alarm
		// would cross it in a pack, pushing and releasing it several times a second.
		b2Fixture* plate = scene.body(level.sunkenButton(side + "GatesButton", at.button))->GetFixtureList();
		b2Filter filter = plate->GetFilterData();
		filter.maskBits =
			static_cast<uint16>(filter.maskBits & ~(kLevel18SpiderCategory | kLevel18PuzzleSpiderCategory));
		plate->SetFilterData(filter);
		slowGates(scene, level, side + "SlowGates", at.gates);
	}
	const int switcher = scene.onSurface(side + "UpdownSwitcher", "UpdownSwitcher", level.next("UpdownSwitcher"),
	                                     at.switcher, 0.5f, "{\"State\": \"" + std::string(at.switcherState) + "\"}");
	// One spot for the hand and the ring: the Action reaches every spot in reach, each once.
	scene.applicable(scene.box(switcher, 0.4f, 0.5f, true), takes.empty() ? kLevel18ActionSpot : takes);
	level.skeleton(switcher, "UpdownSwitcher/skeleton", "Animation", 1.0f, 1.5f, "Down");
	// Raised, the block leaves room under it for the hero; down, it is too high to climb.
	slider(scene, level, side + "MovingBlock", "BigMovingBlock", at.block, "Block", "BigMovingBlockJoint",
	       at.blockHalfWidth, 1.6f, 3.2f, 1.5f, "textures/objects/machines/big_moving_block.png",
	       at.blockBarsTheWay ? Level18Slide::Up : Level18Slide::Down, at.blockBarsTheWay);
}

/// A princess statue waiting in the given pose ("WaitDark" takes the light, "WaitLight" gives
/// it). A solid body, so that her contact rule hears the hero's touch; that rule lets him through,
/// and the puzzle spider walks past her on its way to the house button.
void level18Statue(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar,
                   const std::string& pose)
{
	const int statue =
		level.thing(name, "PrincessStatue", polar, 0.3f, 1.0f, false, "{\"State\": \"" + pose + "\"}");
	b2Fixture* figure = scene.body(statue)->GetFixtureList();
	b2Filter filter = figure->GetFilterData();
	filter.maskBits = static_cast<uint16>(filter.maskBits & ~kLevel18PuzzleSpiderCategory);
	figure->SetFilterData(filter);
	level.skeleton(statue, "PrincessStatue/skeleton", "PrincessStatue", 2.2f, 0.8f, pose);
}

/// The dark trail: its event body, the statue that takes the light, the left mechanisms, the
/// wrench and the spare part. Answers the interaction set-up of a switcher that takes them both.
std::string darkTrail(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level18Statue(scene, level, "DarkTrailStatue", 100.0f, "WaitDark");
	level.zone("DarkAchiEventBody", "EventBody", 101.0f);
	// Both lie still where they are dropped: a loose item would fall through the planet.
	const int wrenchId = level.next("SpriteInventoryObject");
	const int wrench = scene.onSurface("Wrench", "SpriteInventoryObject", wrenchId, 102.5f, 0.2f, itemOf("WRENCH"));
	scene.box(wrench, 0.3f, 0.1f, true);
	level.image(wrench, "textures/items/wrench.png", 0.25f, 2.0f, "WrenchImage");
	const int partId = level.next("SpriteInventoryObject");
	const int part = scene.onSurface("UpdownSwitcherComponent", "SpriteInventoryObject", partId, 105.5f, 0.2f,
	                                 itemOf("UPDOWN_SWITCHER_COMPONENT"));
	scene.box(part, 0.2f, 0.2f, true);
	level.image(part, "textures/items/switch_part.png", 0.4f, 2.0f, "UpdownSwitcherComponentImage");
	// The hero stands on the button as he picks up the spare part or the wrench, and the gates
	// beyond it bar the way to the switcher: a hero who lingers under them once off the plate is
	// struck. The switcher stands between the gates and the block, with room for him at it.
	const std::string takes = level18TakesItems(
		{"SpriteInventoryObject_" + std::to_string(partId), "SpriteInventoryObject_" + std::to_string(wrenchId)});
	mechanisms(scene, level, {"Left", 104.0f, 108.3f, 111.2f, 115.4f, 0.6f, false, true, "BROKEN"}, takes);
	level.emitter("Sparks", 111.2f);
	return takes;
}

/// The house the puzzle spider is led into: its floor, door, lever, button and slow gates. The
/// broken floor's wall stands in the doorway; in the light the floor is whole for two seconds
/// and the wall gone. The door stands shut on the ground until the lever raises it.
void house(SceneWriter& scene, PlanetLevelBuilder& level)
{
	// Behind the left block, short of the wall: the light comes back only past the block.
	level18Statue(scene, level, "HouseStatue", 119.5f, "WaitLight");
	const int floor = scene.onSurface("Floor", "Level18HouseFloor", level.next("Level18HouseFloor"), 127.0f, 0.1f);
	scene.box(floor, 1.5f, 0.1f, true, "FixtureFloor");
	scene.box(floor, 0.15f, 1.6f, false, "FixtureWall", std::string(), b2Vec2(1.4f, 1.5f));
	level.skeleton(floor, "Level18HouseFloor/skeleton", "Animation", 0.4f, 1.0f, "Broken", std::string(), false);
	level.imageUp(floor, "textures/objects/machines/door.png", 1.0f, 1.6f, 0.9f, "HouseWallImage", b2Vec2(1.4f, 1.5f));
	slider(scene, level, "HouseDoor", "HouseDoor", 131.5f, "Door", "HouseDoorJoint", 0.2f, 1.6f, 3.2f, 1.0f,
	       "textures/objects/machines/house_door.png", Level18Slide::UpFromUpper, true);
	const int lever = scene.onSurface("HouseLever", "Lever", level.next("Lever"), 129.0f, 0.5f);
	scene.applicable(scene.box(lever, 0.3f, 0.5f, true), kLevel18ActionSpot);
	level.skeleton(lever, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
	// Clear of the door's foot; the hero and the puzzle spider press it. Its gates bar the way to
	// the Home: whoever stands on the button holds them open.
	level.sunkenButton("HouseButton", kLevel18HouseButtonPolar);
	slowGates(scene, level, "HouseSlowGates", kLevel18HouseButtonPolar + kLevel18HouseGatesOffset);
	const int nest = level.thing("HouseImage", "Object", 130.0f, 2.5f, 2.0f, true);
	level.image(nest, "textures/objects/scenery/player_house.png", 4.0f, -0.5f, "HouseImagePicture");
}

/// A ruined pavilion over the way before the house: outside the light only its floor is there
/// to catch what falls on it; in the light its walls come back and the floor gives way.
void pavilion(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int ruin = scene.onSurface("Pavilion", "Level18Pavilion", level.next("Level18Pavilion"), 121.5f, 3.0f);
	// Fixtures over the drawn floor and walls; all of it stands above the hero's head.
	scene.box(ruin, 0.9f, 0.08f, false, "FloorFixture", std::string(), b2Vec2(0.0f, 0.28f));
	for (const float side : {-0.8f, 0.8f})
		scene.box(ruin, 0.075f, 0.5f, false, "WallFixture", std::string(), b2Vec2(side, 0.8f));
	level.skeleton(ruin, "Level18Pavilion/skeleton", "Animation", 1.6f, 0.9f, "Broken", std::string(), false, 1.0f);
}

void home(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int house = level.thing("Home", "Home", 146.0f, 1.2f, 1.6f, true);
	level.skeleton(house, "setpieces/Home/skeleton", "Home", 4.0f, 0.6f, "Wait");
	level.actionSpot(house, 146.0f, 1.6f, 144.0f, 0.8f, 1.2f);
	chapterThreeHomeEffects(level, house, 1.6f);
	const int lamp = scene.onSurface("HomeLanternLight", "LanternLight", level.next("LanternLight"), 142.0f, 1.2f);
	scene.box(lamp, 0.1f, 1.2f, true);
	level.skeleton(lamp, "LanternLight/skeleton", "LanternLight", 2.4f, 0.6f, "Off");
	level.thing("HomeCameraPoint", "RadialCameraPoint", 146.0f, 0.2f, 0.2f, true, level18CameraPoint(1));
	const int cliff = level.thing("HomeCliff", "Object", 154.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock_snow.png", 8.0f, 1.0f, "HomeCliffImage");
}

/// A spider with its attack body, its route markers (id, polar) and its alarm marker. Markers
/// are sensors the spider walks into.
int spider(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar,
           const std::string& custom, int* objectId = nullptr, uint16 category = kLevel18SpiderCategory)
{
	const int id = level.next("Spider");
	if (objectId)
		*objectId = id;
	const int body = scene.onSurface(name, "Spider", id, polar, 0.35f, custom, b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	scene.box(body, 0.5f, 0.3f, false, "Main")->SetFriction(0.0f);
	// The jaws ride on its back, welded there; solid, so that a bite reaches a hero who stood
	// against it before the jaws opened.
	const int jaws = scene.part(body, "AttackBody", b2Vec2(0.0f, 0.5f), b2_dynamicBody);
	b2Fixture* bite = scene.box(jaws, 0.4f, 0.2f, false, "Attack");
	bite->SetDensity(0.1f);
	scene.weld(body, jaws, name + "JawsWeld");
	for (b2Fixture* part : {scene.body(body)->GetFixtureList(), bite})
	{
		b2Filter filter = part->GetFilterData();
		filter.categoryBits = category;
		part->SetFilterData(filter);
	}
	scene.flag(bite, "DamageFixture");
	level.skeleton(body, "creatures/Spider/skeleton", "Spider", 1.6f, 1.4f, "Wait");
	return body;
}

void marker(SceneWriter& scene, int spiderBody, const std::string& type, const std::string& name, int objectId,
            float polar, const std::string& custom = std::string())
{
	const int body = scene.namedPart(spiderBody, type, name, polar, 0.5f, custom);
	scene.box(body, 0.3f, 0.5f, true, type);
	scene.number(body, "ObjectID", objectId);
}

/// The armoured monster that guards the spiders' streets: its body, its two fists and the
/// burst its aura strikes with. Its ground hits shake and blur the view.
void armorMonster(SceneWriter& scene, PlanetLevelBuilder& level, float polar)
{
	const int body = scene.onSurface("ArmorMonster1", "ArmorMonster", level.next("ArmorMonster"), polar, 1.2f,
	                                 "{\"State\": \"WAIT\", \"Life\": 3, \"BarrierLife\": 2}", b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	scene.flag(scene.box(body, 0.5f, 1.2f, false), "Damageable");
	for (const char* arm : {"DamageArm1", "DamageArm2"})
		scene.flag(scene.box(scene.part(body, arm, b2Vec2(0.0f, 0.0f), b2_kinematicBody), 0.2f, 0.2f, true, arm),
		           "DamageFixture");
	level.skeleton(body, "creatures/ArmorMonster/skeleton", "Animation", 2.6f, 1.4f, "Wait");
	ScenePicture strike(body, "", "pile_dust.plist", 1.0f, 1.6f, "AuraStrike");
	strike.typeName = "Particles";
	scene.picture(strike);
	level.armorMonsterEmitters("ArmorMonster1", polar);
}

/// The strange trail: its event body, the right mechanisms, the bell and the spiders' streets. The
/// right switcher takes the dark trail's items as the left one does: a wrench carried back here
/// breaks it for good.
void strangeTrail(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& switcherTakes)
{
	level.zone("StrangeAchiEventBody", "EventBody", 80.0f);
	// The gates stand across the way before the switcher, over their plate: the way to the bell and
	// back passes under them, clear of the switcher, where the hero stands off the plate.
	mechanisms(scene, level, {"Right", 78.5f, 78.5f, 70.0f, 67.0f, 1.0f, true, false, "DOWN"}, switcherTakes);

	// The bell: dynamic so the shovel meets it, held by a weld to its anchor.
	const int bell = scene.onSurface("Bell", "Bell", level.next("Bell"), 60.0f, 0.7f, std::string(), b2_dynamicBody);
	scene.box(bell, 0.5f, 0.7f, true);
	const int anchor = scene.part(bell, "BellAnchor", b2Vec2(0.0f, 0.0f));
	scene.box(anchor, 0.1f, 0.1f, true);
	scene.weld(anchor, bell, "BellAnchorWeld");
	scene.flag(scene.box(bell, 0.5f, 0.7f, true, "DamageFixture"), "Damageable");
	level.skeleton(bell, "Bell/skeleton", "ImageBell", 1.4f, 1.5f, "Wait");

	const std::string street =
		R"({"State": "Wait", "AlarmRadius": 30, "MovementGroups": [{"Name": "Street", "BarriersId": [1, 2]}], "StartGroupName": "Street"})";
	const struct
	{
		const char* name;
		float polar;
	} watchers[] = {{"SpiderAlarm", 48.0f}, {"SpiderAlarm2", 36.0f}};
	for (const auto& watcher : watchers)
	{
		const int body = spider(scene, level, watcher.name, watcher.polar, street);
		// At each end of its street the watcher snaps at whoever stands there.
		marker(scene, body, "SpiderBarrier", std::string(watcher.name) + "Left", 1, watcher.polar + 3.0f,
		       kLevel18Bite);
		marker(scene, body, "SpiderBarrier", std::string(watcher.name) + "Right", 2, watcher.polar - 3.0f,
		       kLevel18Bite);
		marker(scene, body, "AlarmBarrier", std::string(watcher.name) + "Alarm", 9, watcher.polar);
	}
	// The sleeping spider wakes when the hero comes close.
	const int sleeper = spider(scene, level, "SpiderAwake", 26.0f,
	                           R"({"State": "SleepUp", "AlarmRadius": 30, "MovementGroups": [{"Name": "Street", "BarriersId": [1, 2]}], "StartGroupName": "Street"})");
	marker(scene, sleeper, "SpiderBarrier", "SpiderAwakeLeft", 1, 29.0f);
	marker(scene, sleeper, "SpiderBarrier", "SpiderAwakeRight", 2, 23.0f);
	marker(scene, sleeper, "AlarmBarrier", "SpiderAwakeAlarm", 9, 26.0f);
	level.zone("SpiderAwakeEventBody", "EventBody", 31.0f);

	// The puzzle spider: from its yard to the planet's streets, and to the house button once
	// the house door is down; two aborting barriers end its alarm runs at the house.
	int puzzleId = 0;
	const int puzzle = spider(scene, level, "SpiderPazzle", 14.0f,
	                          R"({"State": "Wait", "AlarmRadius": 30, "MovementGroups": [{"Name": "Yard", "BarriersId": [1, 2]}, )"
	                          R"({"Name": "Planet", "BarriersId": [3, 4]}, {"Name": "HouseButton", "BarriersId": [5]}], "StartGroupName": "Yard"})",
	                          &puzzleId, kLevel18PuzzleSpiderCategory);
	marker(scene, puzzle, "SpiderBarrier", "SpiderPazzleYardLeft", 1, 17.0f);
	marker(scene, puzzle, "SpiderBarrier", "SpiderPazzleYardRight", 2, 11.0f);
	marker(scene, puzzle, "SpiderBarrier", "SpiderPazzlePlanetLeft", 3, 22.0f);
	marker(scene, puzzle, "SpiderBarrier", "SpiderPazzlePlanetRight", 4, 6.0f);
	marker(scene, puzzle, "SpiderBarrier", "SpiderPazzleHouseButton", 5, kLevel18HouseButtonPolar);
	marker(scene, puzzle, "AlarmBarrier", "SpiderPazzleAlarm", 9, 14.0f);
	marker(scene, puzzle, "SpiderBarrierAlarmAborting", "SpiderPuzzleAlarmAboortingBarrier1", 7, 126.0f,
	       R"({"Active": true})");
	marker(scene, puzzle, "SpiderBarrierAlarmAborting", "SpiderPuzzleAlarmAboortingBarrier2", 8, 132.5f,
	       R"({"Active": true})");
	const int arrival = scene.onSurface("SpiderPazzleEventBody", "CustomEventBody", level.next("CustomEventBody"), 20.0f,
	                                    1.0f, "{\"BaseTypeName\": \"Spider\", \"BaseObjectId\": " +
	                                              std::to_string(puzzleId) + "}");
	scene.box(arrival, 0.4f, 1.0f, true);
	armorMonster(scene, level, 40.0f);
	const int cliff = level.thing("TownCliff", "Object", 2.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock_snow.png", 8.0f, 1.0f, "TownCliffImage");
}
} // namespace

bool writeLevel18Scene(const std::string& path)
{
	SceneWriter scene(kRadius);
	scene.drawnPlanet();
	// The buttons' plates sink into the ground.
	scene.planetOwnCategory();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	arrival(scene, level);
	const std::string switcherTakes = darkTrail(scene, level);
	house(scene, level);
	pavilion(scene, level);
	home(scene, level);
	strangeTrail(scene, level, switcherTakes);
	level.parallax(3);
	// At the Home's door, where the hero leaves; placed last, so the bodies
	// before it keep their order.
	level.lightDeparture(144.0f);
	return scene.write(path);
}
