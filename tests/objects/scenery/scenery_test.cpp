/*
 * Builds one scene holding a row of simple scenery objects and checks the type and save flag of
 * each, then looks closer at three of them. The table supplies the keys for both the scene and the
 * checks, so a new row is covered by both. Position is restored through a storage file, while an
 * object's own state is read and loaded as JSON.
 */
#include "../ObjectTestSupport.h"

#include "app/state/StateFileStorage.h"
#include "objects/scenery/ChurchBell.h"
#include "objects/scenery/MountainDarkness.h"

using namespace objecttest;

namespace
{
struct SceneryRow
{
	// Serves as the object's key, its name in the scene and the label of a failed check.
	const char* key;
	int type;
	bool saved;
};

const SceneryRow kSceneryRows[] = {
	{"Blocks", 185, true},          {"Brick", 201, true},        {"Chain", 87, true},
	{"ChurchBell", 263, true},      {"Coffin", 209, true},       {"DeadDog", 203, true},
	{"FogForest", 202, false},      {"MountainDarkness", 67, true}, {"HidingPlaceShadow", 169, false},
	{"MovingFogForest", 257, true}, {"MovingForest", 258, true}, {"MovingGarden", 256, true},
	{"MushroomBlur", 27, false},
};

SceneBuilder sceneryScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene);
	int id = 100;
	float x = -9.0f;
	for (const SceneryRow& row : kSceneryRows)
	{
		const int body = addObjectBody(scene, 2, b2Vec2(x, 1.0f), row.key, id++, row.key);
		scene.addBox(body, 0.3f, 0.3f)["filter-groupIndex"] = 1;
		// The body has already taken id and moved it on, so id - 1 gives the picture the same
		// number and ties it to that body's object.
		Json::Value& picture = scene.addImage(body, writePicture("prop", 16, 16), 1.0f, std::string(row.key) + "Image");
		SceneBuilder::setPart(picture, row.key, id - 1, "Image");
		x += 1.4f;
	}
	return scene;
}
} // namespace

TEST(SceneryTest, EachKeyMakesItsTypeAndSavesAsItShould)
{
	Level level(sceneryScene());
	for (const SceneryRow& row : kSceneryRows)
	{
		auto* object = level.find<BaseWorldObject>(row.key);
		ASSERT_NE(object, nullptr) << row.key;
		EXPECT_EQ(object->getType(), row.type) << row.key;
		EXPECT_EQ(object->isStateSaved(), row.saved) << row.key;
		// MountainDarkness has a member of its own to save, "IsShown"; the other saved rows are
		// expected to write null here even though their flag is true.
		if (row.saved && std::string(row.key) != "MountainDarkness")
		{
			EXPECT_TRUE(savedState(object).isNull()) << row.key;
		}
	}
	auto* bell = level.find<ChurchBell>("ChurchBell");
	EXPECT_EQ(bell->getBellBody(), level.body("ChurchBell"));
}

TEST(SceneryTest, KnockedBrickComesBackWhereItLayAtTheCheckpoint)
{
	Level level(sceneryScene());
	// Half a second of falling comes first so that the saved position is one where the brick lies.
	level.steps(30);
	auto* brick = level.find<BaseWorldObject>("Brick");
	b2Body* body = brick->getMainBody();
	const b2Vec2 resting = body->GetPosition();
	StateFileStorage storage(brick);
	storage.addObject(brick);
	storage.save();
	// The move comes after the save, so only a load that really writes the transform can bring the
	// brick back.
	body->SetTransform(b2Vec2(5.0f, 5.0f), 1.0f);
	ASSERT_TRUE(storage.load());
	EXPECT_NEAR(body->GetPosition().x, resting.x, 1e-4f);
	EXPECT_NEAR(body->GetPosition().y, resting.y, 1e-4f);
	storage.removeFile();
}

TEST(SceneryTest, MountainDarknessFadesToItsSavedLook)
{
	Level level(sceneryScene());
	auto* darkness = level.find<MountainDarkness>("MountainDarkness");
	ASSERT_NE(darkness, nullptr);
	engine::Node* node = darkness->getMainNode();
	ASSERT_NE(node, nullptr);
	loadState(darkness, member("IsShown", true));
	EXPECT_TRUE(darkness->isShown);
	EXPECT_EQ(node->getNumberOfRunningActions(), 1);
	EXPECT_EQ(savedState(darkness), member("IsShown", true));
	// Clearing the first fade makes the count of 0 below prove that the empty state started no new
	// one.
	node->stopAllActions();
	loadState(darkness, Json::Value(Json::objectValue));
	EXPECT_TRUE(darkness->isShown) << "a state without the member changes nothing";
	EXPECT_EQ(node->getNumberOfRunningActions(), 0);
	loadState(darkness, member("IsShown", false));
	EXPECT_FALSE(darkness->isShown);
	EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}
