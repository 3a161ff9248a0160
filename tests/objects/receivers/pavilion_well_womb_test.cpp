/*
 * Checks three objects that take items or give them back: a pavilion lit by a battery, a well that
 * raises a bucket and a womb that returns what was used on it. Each test writes a small skeleton
 * into the resource folder, builds a scene around it, loads that into a Level and finds the object
 * by name. The well and the womb finish their work while an animation plays, so their tests step
 * the skeleton before they check the outcome. The doubles record placements and switch calls for
 * the tests to count.
 */
#include "../ObjectTestSupport.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "level/world/LayerNames.h"
#include "objects/receivers/Pavilion.h"
#include "objects/receivers/Well.h"
#include "objects/receivers/Womb.h"
#include "player/InventoryObject.h"
#include "world/properties/InteractionInventoryObjectsState.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/IAction.h"

using namespace objecttest;

namespace
{
/// An item that remembers where it was put back into the world.
class PlacedItem final : public InventoryObject
{
public:
	PlacedItem()
	{
		_typeName = "BUCKET";
		_state = InInventory;
	}
	void appear() override {}
	void disappear() override {}
	void stopMotion() override {}
	void placeAt(float x, float y, float angle) override
	{
		// Each call adds an entry, so the length of the list also reveals an item placed twice.
		// The hook runs after the entry is stored, which lets a test compare the moment of placing
		// with other hooks.
		placed.push_back({x, y, angle});
		if (onPlaced)
			onPlaced();
	}

	std::vector<std::vector<float>> placed;
	std::function<void()> onPlaced;
};

/// The lantern a pavilion switches.
class LanternDouble final : public IAction
{
public:
	bool start() override
	{
		++starts;
		return true;
	}
	bool stop() override
	{
		++stops;
		return true;
	}
	int starts = 0;
	int stops = 0;
};

// Writes a skeleton whose animations last 0.5 s each and returns the value for "AnimationFile":
// the name "Well" gives "Well/skeleton". The name also picks the folder, so skeletons that differ
// need different names or one would overwrite the other.
std::string receiverSkeleton(const std::string& name, const std::vector<std::string>& animations,
                             const std::vector<std::tuple<std::string, std::string, float>>& events = {},
                             const std::string& bone = std::string())
{
	SkeletonBuilder skeleton;
	skeleton.bone("root");
	// The offset from the root keeps the bone away from the body's centre, so a position taken
	// from the body by mistake does not pass for the bone's. With an empty name the skeleton has
	// no bone but its root.
	if (!bone.empty())
		skeleton.bone(bone, "root", 20.0f, 40.0f);
	skeleton.slot("body", "root", "body").region("body", "body", 16, 16);
	for (const std::string& animation : animations)
		skeleton.animation(animation, 0.5f);
	// Each tuple holds the animation, the event name and the time of the event within that
	// animation.
	for (const auto& event : events)
		skeleton.event(std::get<0>(event), std::get<1>(event), std::get<2>(event));
	skeleton.write(resourceFolder() + "/world/animations/" + name);
	return name + "/skeleton";
}

/// The receiver's main body (part typeName) with its skeleton image, and optional extra parts.
SceneBuilder receiverScene(const std::string& key, const std::string& mainPart, const std::string& skeletonFile,
                           const std::vector<std::pair<std::string, b2Vec2>>& parts = {},
                           const std::string& custom = std::string())
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(1.0f, 2.0f), key, 50, key, mainPart);
	setFixturePart(scene.addBox(body, 0.5f, 0.5f), key, 50, "Main");
	if (!custom.empty())
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", custom);
	Json::Value& image = scene.addImage(body, "", 1.0f, key);
	SceneBuilder::setPart(image, key, 50, key);
	SceneBuilder::setStringProperty(image, "AnimationFile", skeletonFile);
	for (const auto& part : parts)
	{
		// An extra part is a body of its own, tied to the receiver by the same key and the id 50.
		// The angle 0.4 differs from the main body's, so a test can tell which of the two an
		// object reported.
		const int extra = scene.addBody(0, part.second, part.first, 0.4f);
		SceneBuilder::setPart(scene.body(extra), key, 50, part.first);
		scene.addBox(extra, 0.2f, 0.2f)["sensor"] = true;
	}
	return scene;
}

std::string animationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

void play(SkeletonAnimationBody* skeleton, float seconds)
{
	// The small margin absorbs rounding in the summed time: 0.6 s gives 36 steps, and without it
	// an error just below 0.6 could add a 37th.
	for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
		skeleton->update(1.0f / 60.0f);
}

/// The item held by the object as a used record of that kind.
void holdItem(InteractionInventoryObject* object, PlacedItem* item, int actionType)
{
	// The record is allocated here and handed to the object through addRecord; the item inside it
	// stays a local of the test, so the test can read its placements afterwards.
	auto* record = new InteractionInventoryObjectsState("bucket", true, actionType, "owner");
	record->item = item;
	object->addRecord(record);
}
} // namespace

// ---- Pavilion ----

TEST(PavilionTest, BatterySwitchesItAndItsLanternOnAndOff)
{
	// The body carrying the skeleton is named "Roof" here, because the pavilion is expected to
	// take "BatteryPlace" at x = 4 as its main body.
	Level level(receiverScene("Pavilion", "Roof", receiverSkeleton("Pavilion", {"On", "Off"}),
	                          {{"BatteryPlace", b2Vec2(4.0f, 1.0f)}}));
	auto* pavilion = level.find<Pavilion>("Pavilion");
	ASSERT_NE(pavilion, nullptr);
	EXPECT_EQ(pavilion->getType(), 31);
	ASSERT_NE(pavilion->getMainBody(), nullptr);
	EXPECT_FLOAT_EQ(pavilion->getMainBody()->GetPosition().x, 4.0f) << "the battery place is its main body";
	// State 1 is dark and 0 is lit, the reverse of what the numbers suggest.
	EXPECT_EQ(pavilion->getPavilionState(), 1);
	EXPECT_EQ(animationOf(pavilion->getSkeleton()), "Off");

	LanternDouble lantern;
	int turnedOn = 0;
	pavilion->onTurnedOn = [&] { ++turnedOn; };
	pavilion->setLinkedAction(&lantern);
	// The pavilion is already dark, yet the call must still reach the lantern. That first stop is
	// why the count stands at 2 once the battery is taken back.
	pavilion->turnOff();
	EXPECT_EQ(lantern.stops, 1) << "only the script's own switch-off after linking reaches the lantern";

	PlacedItem battery;
	PlacedItem spare;
	EXPECT_FALSE(pavilion->takeBackItem(&battery));
	EXPECT_TRUE(pavilion->useItem(&battery));
	EXPECT_EQ(pavilion->getPavilionState(), 0);
	EXPECT_EQ(animationOf(pavilion->getSkeleton()), "On");
	EXPECT_EQ(lantern.starts, 1);
	EXPECT_EQ(turnedOn, 1);
	EXPECT_FALSE(pavilion->useItem(&spare)) << "a lit pavilion takes no second battery";
	EXPECT_TRUE(pavilion->takeBackItem(&battery));
	EXPECT_EQ(pavilion->getPavilionState(), 1);
	EXPECT_EQ(lantern.stops, 2);
	EXPECT_EQ(turnedOn, 1);
	EXPECT_EQ(savedState(pavilion), member("State", 1));
}

TEST(PavilionTest, CheckpointSavedLitRestartsTheLanternAndHook)
{
	Level level(receiverScene("Pavilion", "Roof", receiverSkeleton("Pavilion", {"On", "Off"}),
	                          {{"BatteryPlace", b2Vec2(4.0f, 1.0f)}}));
	auto* pavilion = level.find<Pavilion>("Pavilion");
	ASSERT_NE(pavilion, nullptr);
	LanternDouble lantern;
	int turnedOn = 0;
	pavilion->setLinkedAction(&lantern);
	pavilion->onTurnedOn = [&] { ++turnedOn; };
	// Each row holds the saved value, the state expected after it, and the starts and stops so
	// far. The rows share one pavilion and one lantern, so their order matters: 5 is ignored and
	// leaves the lit state from the row before, and the text "0" is ignored and leaves the dark
	// one.
	const std::vector<std::tuple<Json::Value, int, int, int>> cases = {
		{member("State", 0), 0, 1, 0}, {member("State", 5), 0, 1, 0}, {member("State", 1), 1, 1, 1},
		{member("State", "0"), 1, 1, 1}};
	for (const auto& c : cases)
	{
		loadState(pavilion, std::get<0>(c));
		EXPECT_EQ(pavilion->getPavilionState(), std::get<1>(c)) << std::get<0>(c).toStyledString();
		EXPECT_EQ(lantern.starts, std::get<2>(c));
		EXPECT_EQ(lantern.stops, std::get<3>(c));
	}
	EXPECT_EQ(turnedOn, 1);
}

// ---- Well ----

TEST(WellTest, BucketTakenFromAReadyWellComesUpAtTheSpawnPlace)
{
	Level level(receiverScene("Well", "MainBody", receiverSkeleton("Well", {"Ready", "Empty", "Work"}, {}, "bucket"),
	                          {{"WellSpawnBody", b2Vec2(3.0f, -1.0f)}}));
	auto* well = level.find<Well>("Well");
	ASSERT_NE(well, nullptr);
	EXPECT_EQ(well->getType(), 46);
	EXPECT_EQ(well->getWellState(), 0);
	EXPECT_EQ(animationOf(well->getSkeleton()), "Ready");
	PlacedItem bucket;
	holdItem(well, &bucket, InventoryActionType::Spawn);

	// The list is empty although the well holds a bucket, because asking only starts the "Work"
	// animation. The bucket is placed when that animation has run out.
	EXPECT_TRUE(well->collectItemsToGive(nullptr).empty());
	EXPECT_EQ(well->getWellState(), 2);
	EXPECT_EQ(animationOf(well->getSkeleton()), "Work");
	EXPECT_TRUE(bucket.placed.empty());
	play(well->getSkeleton(), 0.6f);
	EXPECT_EQ(well->getWellState(), 1);
	EXPECT_EQ(animationOf(well->getSkeleton()), "Empty");
	ASSERT_EQ(bucket.placed.size(), 1u);
	// Position and angle come from the "WellSpawnBody" part: (3, -1) and the 0.4 that
	// receiverScene gives to extra parts.
	EXPECT_EQ(bucket.placed[0], (std::vector<float>{3.0f, -1.0f, 0.4f}));
	EXPECT_FALSE(well->onItemTakeBack()) << "an empty well gives nothing";
	// Another second of play shows that the refused request did not start the work again.
	play(well->getSkeleton(), 1.0f);
	EXPECT_EQ(bucket.placed.size(), 1u);

	EXPECT_EQ(savedState(well), member("State", 1));
	// The rows build on each other: 9 is no known state, so the look expected for it is the "Work"
	// left by the row before.
	for (const auto& c : std::vector<std::pair<int, std::string>>{{0, "Ready"}, {2, "Work"}, {9, "Work"}})
	{
		loadState(well, member("State", c.first));
		EXPECT_EQ(animationOf(well->getSkeleton()), c.second) << c.first;
	}
}

TEST(WellTest, WellWithoutASpawnPlaceSetsTheBucketAtItsBucketBone)
{
	// No extra part is passed, so the well has no spawn body and must fall back on the bone.
	Level level(receiverScene("Well", "MainBody", receiverSkeleton("WellBone", {"Ready", "Empty", "Work"}, {}, "bucket")));
	auto* well = level.find<Well>("Well");
	ASSERT_NE(well, nullptr);
	PlacedItem bucket;
	holdItem(well, &bucket, InventoryActionType::Spawn);
	ASSERT_TRUE(well->onItemTakeBack());
	play(well->getSkeleton(), 0.6f);
	ASSERT_EQ(bucket.placed.size(), 1u);
	const engine::Vec2 bone = spineBonePositionByName(well->getSkeleton(), "bucket",
	                                                  level.world->getLayer(LayerNames::kMainLayer));
	EXPECT_FLOAT_EQ(bucket.placed[0][0], bone.x);
	EXPECT_FLOAT_EQ(bucket.placed[0][1], bone.y);
	EXPECT_NE(bone.x, 1.0f) << "the bone is off the body's centre";
	// The skeleton's rotation is in degrees and the item's angle in radians, with a quarter turn
	// added: a rotation of 0 gives 90 * 0.017453292, about 1.5708.
	EXPECT_NEAR(bucket.placed[0][2], (well->getSkeleton()->getRotation() + 90.0f) * 0.017453292f, 1e-5f);
}

// ---- Womb ----

TEST(WombTest, BirthTellsTheLevelThenGivesItemsBackAtTheGut)
{
	// Both events lie inside the 0.5 s animation, so one play of 0.6 s passes "drop" at 0.1,
	// "birth" at 0.3 and then the end, which returns the womb to "Wait".
	Level level(receiverScene("Womb", "MainBody",
	                          receiverSkeleton("Womb", {"Wait", "GiveBirth"},
	                                           {{"GiveBirth", "drop", 0.1f}, {"GiveBirth", "birth", 0.3f}},
	                                           "gut"),
	                          {{"BirthPlace", b2Vec2(-2.0f, 5.0f)}}));
	auto* womb = level.find<Womb>("Womb");
	ASSERT_NE(womb, nullptr);
	EXPECT_EQ(womb->getType(), 221);
	ASSERT_NE(womb->getSkeleton(), nullptr);
	EXPECT_EQ(womb->getWombState(), 0);

	std::vector<std::string> order;
	// The hook is given the place and angle of the "BirthPlace" part, while the items go to the
	// "gut" bone, so the two positions must not be mixed up.
	womb->onBirth = [&](const b2Vec2& at, float angle) {
		order.push_back("birth");
		EXPECT_FLOAT_EQ(at.x, -2.0f);
		EXPECT_FLOAT_EQ(at.y, 5.0f);
		EXPECT_FLOAT_EQ(angle, 0.4f);
	};
	PlacedItem item;
	item.onPlaced = [&] { order.push_back("placed"); };
	EXPECT_TRUE(womb->useItem(&item));
	womb->giveBirth();
	EXPECT_EQ(animationOf(womb->getSkeleton()), "GiveBirth");
	play(womb->getSkeleton(), 0.6f);
	// The level hears of the birth before the item is back in the world; a hook that looks for the
	// item would not find it placed yet.
	EXPECT_EQ(order, (std::vector<std::string>{"birth", "placed"}));
	EXPECT_EQ(level.started("WOMB_BLOOD_DROP"), 1);
	EXPECT_EQ(level.started("WOMB_GIVE_BIRTH"), 1);
	EXPECT_EQ(womb->getWombState(), 0);
	EXPECT_EQ(animationOf(womb->getSkeleton()), "Wait");
	ASSERT_EQ(item.placed.size(), 1u);
	const engine::Vec2 gut =
		spineBonePositionByName(womb->getSkeleton(), "gut", level.world->getLayer(LayerNames::kMainLayer));
	EXPECT_FLOAT_EQ(item.placed[0][0], gut.x);
	EXPECT_FLOAT_EQ(item.placed[0][2], 0.0f) << "the main body's angle";

	// The first birth emptied the womb, so the second one plays and sounds again but places
	// nothing.
	womb->giveBirth();
	play(womb->getSkeleton(), 0.6f);
	EXPECT_EQ(level.started("WOMB_GIVE_BIRTH"), 2) << "any number of births";
	EXPECT_EQ(item.placed.size(), 1u) << "nothing left to give back";
}

TEST(WombTest, WombWithoutAGutBoneKeepsWhatWasUsed)
{
	// This skeleton has its own name because it lacks the "gut" bone, and the empty part list
	// leaves out "BirthPlace" as well. The two gaps have separate effects: without the place the
	// hook is not called, and without the bone the item is not given back.
	Level level(receiverScene("Womb", "MainBody",
	                          receiverSkeleton("WombNoGut", {"Wait", "GiveBirth"}, {{"GiveBirth", "birth", 0.3f}}),
	                          {}, "{\"State\": \"Wait\"}"));
	auto* womb = level.find<Womb>("Womb");
	ASSERT_NE(womb, nullptr);
	EXPECT_EQ(womb->getWombState(), 0);
	int births = 0;
	womb->onBirth = [&](const b2Vec2&, float) { ++births; };
	PlacedItem item;
	EXPECT_TRUE(womb->useItem(&item));
	womb->giveBirth();
	play(womb->getSkeleton(), 0.6f);
	EXPECT_EQ(births, 0) << "no birth place to report";
	EXPECT_EQ(level.started("WOMB_GIVE_BIRTH"), 1);
	EXPECT_TRUE(item.placed.empty());
	// The item still counts as used on the womb, so a birth that cannot place it does not lose it.
	EXPECT_TRUE(womb->isItemApplied(&item));
}
