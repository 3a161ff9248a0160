/*
 * Tests how the battery objects take in and give back items, what they save and load, and which
 * hooks and animations follow. Apart from one test, each builds a small scene, loads it through
 * Level, finds the object by its scene name and passes ItemDouble items straight to the object.
 * The remaining test goes through the game's player and LevelInteractions, with pick-up items from
 * the scene, so it also covers the way from a player action to the inventory.
 */
#include "../ObjectTestSupport.h"

#include "engine/nodes/Node.h"
#include "objects/batteries/BatteryFactoryObject.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/batteries/ElectroStation.h"
#include "objects/batteries/SlotBattery.h"
#include "level/logic/LevelInteractions.h"
#include "objects/items/SpineInventoryObject.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/inventory/PlayerInventory.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
// An item with empty appear, disappear, stopMotion and placeAt, so a test sees nothing of it but
// its state. It starts InInventory, which makes a later InWorld proof that the object under test
// changed it.
class ItemDouble final : public InventoryObject
{
public:
	explicit ItemDouble(const std::string& typeName = "CRANE_BATTERY")
	{
		_typeName = typeName;
		_state = InInventory;
	}
	void appear() override {}
	void disappear() override {}
	void stopMotion() override {}
	void placeAt(float, float, float) override {}
};

/// The objects of the keys side by side, each with a main body and a skeleton image.
SceneBuilder batteryScene(const std::vector<std::pair<std::string, std::string>>& objects,
                          const std::vector<std::string>& animations = {"Battery0", "Battery1", "Battery2", "Battery3"})
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	int id = 1;
	for (const auto& [key, imageName] : objects)
	{
		// The key serves as part type and as body name, which is why the tests can find an object
		// by its key. Ids start at 1, so the first object stands at x = 3 and the second at x = 6,
		// and their 1 m wide boxes do not touch.
		const int body = addObjectBody(scene, 0, b2Vec2(3.0f * id, 0.0f), key, id, key);
		Json::Value& fixture = scene.addBox(body, 0.5f, 0.5f);
		setFixturePart(fixture, key, id, "Main");
		Json::Value& image = scene.addImage(body, "", 1.0f, imageName);
		SceneBuilder::setPart(image, key, id, imageName);
		// Key and image name together give each skeleton its own folder, for example
		// "BatteryPlaceSocket", so two objects in a scene do not overwrite each other's
		// animations.
		SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton(key + imageName, animations));
		++id;
	}
	addPlayer(scene, b2Vec2(20.0f, 2.0f));
	return scene;
}

// A missing skeleton and an idle track both give an empty string, so a test expecting "" cannot
// tell them apart.
std::string animationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}
} // namespace

// The place holds the flag and the linked slot mirrors it, both for item calls and for loaded
// states.
TEST(BatteryPlaceTest, OneBatteryInAndOutSwitchesTheLinkedSlotAndLoadsFollowTheFlag)
{
	Level level(batteryScene({{"BatteryPlace", "Socket"}, {"SlotBattery", "Battery"}}));
	auto* place = level.find<BatteryPlace>("BatteryPlace");
	auto* slot = level.find<SlotBattery>("SlotBattery");
	ASSERT_NE(place, nullptr);
	ASSERT_NE(slot, nullptr);
	EXPECT_EQ(place->getType(), 63);
	EXPECT_EQ(slot->getType(), 62);
	// The scene does not tie the two objects together; without this link the slot would not follow
	// the place.
	place->setSlot(slot);
	std::vector<std::string> calls;
	place->onInserted = [&] { calls.push_back("in"); };
	place->onRemoved = [&] { calls.push_back("out"); };
	ItemDouble battery, spare;

	EXPECT_FALSE(place->takeBackItem(&battery));
	EXPECT_TRUE(place->useItem(&battery));
	EXPECT_TRUE(slot->hasBattery());
	EXPECT_FALSE(place->useItem(&spare)) << "the socket holds one battery";
	EXPECT_EQ(spare.getState(), InInventory);
	EXPECT_TRUE(place->takeBackItem(&battery));
	EXPECT_EQ(battery.getState(), InWorld) << "a taken-back battery comes out into the world";
	EXPECT_FALSE(slot->hasBattery());
	EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));

	EXPECT_EQ(savedState(place), member("IsHaveBattery", false));
	// Loading runs the same hooks as item calls: this load adds the second "in" and the empty
	// state below adds the second "out".
	loadState(place, member("IsHaveBattery", true));
	EXPECT_TRUE(slot->hasBattery());
	loadState(place, Json::Value(Json::objectValue));
	EXPECT_FALSE(place->hasBattery()) << "a state without the flag empties the socket";
	EXPECT_EQ(calls, (std::vector<std::string>{"in", "out", "in", "out"}));
}

// Unlike the place, the slot keeps its flag when a loaded state lacks the key.
TEST(SlotBatteryTest, BatteryFadesInAndOutAndItsItemHooksRefuseTheSameState)
{
	Level level(batteryScene({{"SlotBattery", "Battery"}}));
	auto* slot = level.find<SlotBattery>("SlotBattery");
	ASSERT_NE(slot, nullptr);
	engine::Node* node = slot->getMainNode();
	ASSERT_NE(node, nullptr);
	ItemDouble battery;

	EXPECT_FALSE(slot->takeBattery());
	EXPECT_TRUE(slot->useItem(&battery));
	EXPECT_TRUE(slot->hasBattery());
	// No frame has run since useItem, so hasBattery is already true while the fade is still going,
	// and putBattery refuses at once instead of waiting for its end.
	EXPECT_EQ(node->getNumberOfRunningActions(), 1) << "the battery fades in";
	EXPECT_FALSE(slot->putBattery());
	EXPECT_TRUE(slot->takeBackItem(&battery));
	EXPECT_FALSE(slot->hasBattery());

	EXPECT_EQ(savedState(slot), member("IsHaveBattery", false));
	loadState(slot, Json::Value(Json::objectValue));
	EXPECT_FALSE(slot->hasBattery()) << "a state without the key leaves the slot";
	loadState(slot, member("IsHaveBattery", true));
	EXPECT_TRUE(slot->hasBattery());
}

// The state is 1 while there is room and 2 when full, and the animation name ends in the battery
// count.
TEST(ElectroStationTest, ThirdBatteryChargesItAndBatteriesComeBackOneAtATime)
{
	Level level(batteryScene({{"ElectroStation", "ElectroStation"}}));
	auto* station = level.find<ElectroStation>("ElectroStation");
	ASSERT_NE(station, nullptr);
	EXPECT_EQ(station->getType(), 61);
	EXPECT_EQ(station->getBatteryCount(), 0);
	auto* skeleton = station->findSkeletonAnimation("ElectroStation");
	EXPECT_EQ(animationOf(skeleton), "Battery0");
	int charged = 0, changed = 0;
	station->onCharged = [&] { ++charged; };
	station->onChanged = [&] { ++changed; };
	// A fresh station is already in state 1, so this load is no change.
	loadState(station, member("State", 1));
	EXPECT_EQ(changed, 0) << "loading the state it has runs no hook";

	ItemDouble batteries[4];
	EXPECT_FALSE(station->takeBackItem(&batteries[0]));
	for (int i = 0; i < 3; ++i)
		EXPECT_TRUE(station->useItem(&batteries[i]));
	EXPECT_FALSE(station->useItem(&batteries[3])) << "three fill it";
	EXPECT_EQ(station->getState(), 2);
	EXPECT_EQ(animationOf(skeleton), "Battery3");
	// The third battery runs onCharged in place of onChanged: three insertions give two changes
	// and one charge. The removal below brings changed to 3 and leaves charged at 1.
	EXPECT_EQ(charged, 1);
	EXPECT_EQ(changed, 2);

	EXPECT_TRUE(station->takeBackItem(&batteries[2]));
	EXPECT_EQ(station->getBatteryCount(), 2);
	EXPECT_EQ(changed, 3);
	EXPECT_EQ(charged, 1);
	// State 9 is not one the station accepts, so the load leaves the two batteries in place.
	loadState(station, member("State", 9));
	EXPECT_EQ(station->getBatteryCount(), 2);
}

TEST(ElectroStationTest, EachActionOfThePlayerTakesOutOneBattery)
{
	// A full station, as its scene says, with the player at its zone.
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addGamePlayer(scene);
	const int body = addObjectBody(scene, 0, b2Vec2(0.5f, 1.0f), "ElectroStation", 2, "ElectroStation");
	Json::Value& fixture = scene.addBox(body, 0.5f, 0.5f);
	// As a sensor the station does not push the player, whose box overlaps it.
	fixture["sensor"] = true;
	setFixturePart(fixture, "ElectroStation", 2, "Main");
	Json::Value& image = scene.addImage(body, "", 1.0f, "ElectroStation");
	SceneBuilder::setPart(image, "ElectroStation", 2, "ElectroStation");
	SceneBuilder::setStringProperty(image, "AnimationFile",
	                                writeSkeleton("ElectroStationReach", {"Battery0", "Battery1", "Battery2", "Battery3"}));
	std::string list;
	// Each item is listed by GUID, from SpineInventoryObject_30 to SpineInventoryObject_32, and
	// marked as used. These entries are what make the station start with three batteries. The
	// items lie at x = 6 to 8, outside the zone.
	for (int id = 30; id < 33; ++id)
	{
		addPickUpItem(scene, id, "Battery" + std::to_string(id), b2Vec2(6.0f + id - 30, 1.0f), "InWorld",
		              "ELECTRO_BATTERY");
		list += std::string(list.empty() ? "" : ", ") + R"({"GUID": "SpineInventoryObject_)" + std::to_string(id) +
		        R"(", "IsUsed": true})";
	}
	// The zone is centred on the station and spans x from -1 to 2, so the player standing at x = 0
	// is inside it.
	addInteractionZone(scene, body, "ElectroStation", 2,
	                   R"({"Type": "Inventory", "InteractionInventoryObjects": [)" + list + "]}");
	// Its own file name keeps this scene apart from the default level.json that the other tests
	// write in the same folder.
	Level level(scene, {}, "station_reach.json");
	auto* station = level.find<ElectroStation>("ElectroStation");
	auto* player = level.find<Player>("Player");
	ASSERT_NE(station, nullptr);
	ASSERT_NE(player, nullptr);
	LevelInteractions interactions(player, level.world);
	interactions.setup();
	// Box2D finds contacts only while stepping, so the player meets the zone here, before the
	// first action.
	level.steps(1);
	EXPECT_EQ(station->getBatteryCount(), 3);

	for (int taken = 1; taken <= 3; ++taken)
	{
		player->fireHook(Player::onActionMoment);
		EXPECT_EQ(interactions.getInventory()->countHeldItems(), taken);
		EXPECT_EQ(station->getBatteryCount(), 3 - taken);
	}
	// A further action on the empty station neither drops the count below zero nor adds a fourth
	// item.
	player->fireHook(Player::onActionMoment);
	EXPECT_EQ(station->getBatteryCount(), 0);
	EXPECT_EQ(interactions.getInventory()->countHeldItems(), 3);
}

// Walks the cabinet through its states: 1 closed, 0 opening, 3 open with the battery, 4 open and
// empty, then back to 1.
TEST(BatteryFactoryTest, OpensOnActionGivesOneBatteryAndTheLevelClosesIt)
{
	SceneBuilder scene =
	    batteryScene({{"BatteryFactory", "BatteryFactory"}}, {"Opening", "Clpsed", "Closing", "OpenedFull", "OpenedEmpty"});
	// This second body shares type and id with the first, so both belong to one cabinet. It sits
	// at y = 1 and the first at y = 0, which lets the test tell which one became the main body.
	setFixturePart(scene.addBox(addObjectBody(scene, 0, b2Vec2(3.0f, 1.0f), "BatteryFactory", 1, "Slot", "BatteryPlace"),
	                            0.2f, 0.2f),
	               "BatteryFactory", 1, "Slot");
	Level level(scene);
	auto* cabinet = level.find<BatteryFactoryObject>("BatteryFactory");
	ASSERT_NE(cabinet, nullptr);
	EXPECT_EQ(cabinet->getType(), 2);
	ASSERT_NE(cabinet->getMainBody(), nullptr);
	EXPECT_FLOAT_EQ(cabinet->getMainBody()->GetPosition().y, 1.0f) << "the battery place is the main body";
	EXPECT_EQ(cabinet->getState(), 1);
	loadState(cabinet, member("State", 1));
	auto* skeleton = cabinet->findSkeletonAnimation("BatteryFactory");
	EXPECT_EQ(animationOf(skeleton), "") << "loading the state it has changes nothing";
	cabinet->setClosed();
	EXPECT_EQ(animationOf(skeleton), "Clpsed");

	// The cabinet's battery is an applied record, handed back through the take-back path.
	ItemDouble battery;
	EXPECT_TRUE(cabinet->useItem(&battery));
	EXPECT_FALSE(cabinet->takeBackItem(&battery));
	cabinet->onPlayerAction();
	EXPECT_EQ(cabinet->getState(), 0);
	// A second action while the door is opening does not restart it or skip ahead.
	cabinet->onPlayerAction();
	EXPECT_EQ(cabinet->getState(), 0);
	// The animations last 0.5 s, so 0.6 s carries the opening past its end, and that end moves the
	// state to 3. Until then takeBackItem refuses, as it did above with the door closed.
	skeleton->update(0.6f);
	EXPECT_EQ(cabinet->getState(), 3);
	EXPECT_TRUE(cabinet->takeBackItem(&battery));
	EXPECT_EQ(cabinet->getState(), 4);
	EXPECT_EQ(battery.getState(), InWorld);
	cabinet->close();
	skeleton->update(0.6f);
	EXPECT_EQ(cabinet->getState(), 1);

	loadState(cabinet, member("State", 0));
	skeleton->update(0.6f);
	EXPECT_EQ(cabinet->getState(), 3) << "a cabinet saved opening replays it and settles";
}
