/*
 * Checks how a scene file becomes a WorldContent: which bodies, images and joints form one object,
 * what gets logged, and what remains when the scene is broken. A typical test builds a scene in
 * memory, writes it to a temporary folder, runs load(0) on a WorldLoader and inspects the content.
 * Step 0 does the loading, and the test then owns the content and deletes it. The factory registry
 * and the property readers are tested directly, without a scene.
 */
#include "app/services/Logger.h"
#include "support/TestTempFolder.h"
#include "bosses/other/BossOther.h"
#include "content/format/b2dJson.h"
#include "content/PropertyReaders.h"
#include "content/SceneObjectBuilder.h"
#include "content/TemplateWorldObjectFactory.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "content/WorldObjectFactories.h"
#include "content/WorldObjectFactory.h"
#include "objects/GravityPoint.h"
#include "support/SceneBuilder.h"
#include "text/DialogResource.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/objects/WorldObject.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/FixtureProperties.h"
#include "world/properties/ImageProperties.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace worldloadertest
{
// Gives each test a folder of its own that is removed afterwards, so tests can all use the name
// scene.json without meeting each other's files.
class WorldLoaderTest : public testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		// Keep the log and any saves out of the user's folder.
		if (!std::getenv("QUILLMOOR_HOME"))
		{
			// Runs once, before the suite's first test. A value already in the environment wins,
			// and if no folder can be made the variable stays unset and the tests run all the
			// same.
			const std::string home = makeTestTempFolder("quillmoor-content");
			if (!home.empty())
				setenv("QUILLMOOR_HOME", home.c_str(), 1);
		}
	}

	void SetUp() override
	{
		_dir = makeTestTempFolder("quillmoor-scene");
		// A fatal failure here keeps the test body from running. With an empty folder name,
		// writeScene would otherwise aim at /scene.json.
		ASSERT_FALSE(_dir.empty());
	}

	void TearDown() override { std::system(("rm -rf '" + _dir + "'").c_str()); }

	std::string writeScene(const SceneBuilder& scene, const std::string& name = "scene.json")
	{
		const std::string path = _dir + "/" + name;
		EXPECT_TRUE(scene.writeFile(path));
		return path;
	}

	// The log messages written while running f.
	template <typename F>
	static std::vector<std::string> logged(F&& f)
	{
		// The log is shared by the whole process, so its length is noted first and only the text
		// added after that point is examined. This relies on the log only growing while f runs.
		const size_t before = Logger::getInstance()->getText().size();
		f();
		const std::string text = Logger::getInstance()->getText().substr(before);
		std::vector<std::string> messages;
		size_t start = 0;
		// Each message ends with "-->", and the three characters are skipped before the next
		// search: "a-->b-->" gives "a" and "b". A message may contain line breaks, and text after
		// the last mark is dropped.
		for (size_t end; (end = text.find("-->", start)) != std::string::npos; start = end + 3)
			messages.push_back(text.substr(start, end - start));
		return messages;
	}

	std::string _dir;
};

// Two parts of one lever, a second lever, a loose body, a sky made of an image only.
SceneBuilder leverScene(bool mainBodyFirst)
{
	SceneBuilder scene;
	const int handle = scene.addBody(2, b2Vec2(0.0f, 1.0f), "handle");
	scene.addBox(handle, 0.1f, 1.0f);
	// The handle and the base share the base type Lever and the id 3, which is what joins them
	// into one object.
	SceneBuilder::setPart(scene.body(handle), "Lever", 3, "Handle", "lever_handle");
	const int base = scene.addBody(0, b2Vec2(0.0f, 0.0f), "base");
	scene.addBox(base, 1.0f, 0.2f);
	SceneBuilder::setPart(scene.body(base), "Lever", 3, "MainBody", "lever_base");
	SceneBuilder::setStringProperty(scene.body(base), "CustomProperty", "{\"Targets\": []}");
	// Only the array entries move; handle and base keep the values 0 and 1. After the swap, index
	// 1 is the handle's body, so the joint below has its ends exchanged and the decal hangs on the
	// handle. Both bodies belong to Lever 3, so the expected object is the same.
	if (mainBodyFirst)
		std::swap(scene.world()["body"][0], scene.world()["body"][1]);
	const int other = scene.addBody(0, b2Vec2(5.0f, 0.0f), "other");
	SceneBuilder::setPart(scene.body(other), "Lever", 1, "MainBody");
	const int loose = scene.addBody(0, b2Vec2(9.0f, 0.0f), "loose");
	// The id is stored as a float and not as an int, so this body does not become a third Lever
	// although its base type says so.
	SceneBuilder::setFloatProperty(scene.body(loose), "BaseObjectID", 7.0f);
	SceneBuilder::setStringProperty(scene.body(loose), "BaseTypeName", "Lever");
	scene.addJoint("revolute", handle, base)["name"] = "pivot";

	// Body index -1 ties the image to no body, so the Sky object consists of this image alone.
	Json::Value& sky = scene.addImage(-1, "sky.png", 5.0f, "sky");
	SceneBuilder::setPart(sky, "Sky", 0, "MainImage");
	Json::Value& decal = scene.addImage(base, "lever.png", -1.0f, "decal");
	// No base type or base id is given here; the test expects Lever and 3, which come from the
	// body the image hangs on.
	SceneBuilder::setStringProperty(decal, "TypeName", "Decal");
	SceneBuilder::setIntProperty(decal, "ObjectID", 2);
	// Its body belongs to no object, so the loader skips this image and logs that it did.
	Json::Value& orphan = scene.addImage(loose, "orphan.png", 0.0f, "orphan");
	SceneBuilder::setStringProperty(orphan, "TypeName", "Nobody");
	scene.addImage(base, "plain.png"); // no properties: no part of anything
	return scene;
}

TEST_F(WorldLoaderTest, RegistryKeys)
{
	// The count is exact, so adding or removing a key means changing it here and at the end of
	// this test.
	EXPECT_EQ(worldObjectFactories().size(), 234u);
	WorldObjectFactory* fallback = findFactory("NoSuchType");
	ASSERT_NE(fallback, nullptr);
	// Keys are case-sensitive: "object" is unknown and gets the same fallback factory as any other
	// unknown name.
	EXPECT_EQ(findFactory("object"), fallback);
	EXPECT_NE(findFactory("Object"), nullptr);
	// "GravityPoint" is the name of a class and not a key, so it yields a default object; the key
	// that makes a GravityPoint is "Gravity".
	for (const char* name : {"NoSuchType", "GravityPoint", "Object"})
	{
		std::unique_ptr<WorldObject> made(findFactory(name)->create());
		EXPECT_NE(dynamic_cast<DefaultWorldObject*>(made.get()), nullptr) << name;
	}
	std::unique_ptr<WorldObject> a(findFactory("Object")->create());
	std::unique_ptr<WorldObject> b(findFactory("Object")->create());
	// Both objects are alive at this point, so different addresses prove that create() makes a new
	// one each time.
	EXPECT_NE(a.get(), b.get());
	EXPECT_EQ(worldObjectFactories().count("GravityPoint"), 0u);
	std::unique_ptr<WorldObject> gravity(findFactory("Gravity")->create());
	EXPECT_NE(dynamic_cast<GravityPoint*>(gravity.get()), nullptr);
	EXPECT_EQ(worldObjectFactories().count("Trap"), 1u);
	// Every key has its own class now: none takes a late registration, and the last one built
	// plain until lately makes its boss.
	struct Bones : WorldObject
	{
	};
	for (const auto& e : worldObjectFactories())
		EXPECT_FALSE(registerWorldObjectFactory(e.first, new TemplateWorldObjectFactory<Bones>())) << e.first;
	std::unique_ptr<WorldObject> boss(findFactory("BossOther")->create());
	EXPECT_NE(dynamic_cast<BossOther*>(boss.get()), nullptr);
	EXPECT_FALSE(registerWorldObjectFactory("Object", new TemplateWorldObjectFactory<WorldObject>()));
	// A name outside the registry is refused just like a taken one, so the size below is
	// unchanged.
	EXPECT_FALSE(registerWorldObjectFactory("NotAKey", new TemplateWorldObjectFactory<WorldObject>()));
	EXPECT_EQ(worldObjectFactories().size(), 234u);
}

TEST_F(WorldLoaderTest, PropertyReaders)
{
	b2dJsonItemProperties body;
	body.strings["BaseTypeName"] = "Lever";
	body.ints["BaseObjectID"] = 3;
	// Stored as an int on purpose: the flag is expected to stay false, since the reader does not
	// turn an int into a bool.
	body.ints["IsGravityApplicable"] = 1;
	body.strings["GlobalID"] = "g";
	std::unique_ptr<BodyProperties> bodyRecord(readBodyProperties(&body, "b"));
	EXPECT_FALSE(bodyRecord->isGravityApplicable);
	EXPECT_EQ(bodyRecord->getGlobalId(), "g");
	EXPECT_EQ(bodyRecord->baseObjectId, 3);

	// A fixture may have no properties at all. It then gets object id -1 and ground type "NONE",
	// and still takes its base type from the body.
	std::unique_ptr<FixtureProperties> bare(readFixtureProperties(nullptr, bodyRecord.get(), ""));
	EXPECT_EQ(bare->objectId, -1);
	EXPECT_EQ(bare->getGroundSurfaceType(), "NONE");
	EXPECT_EQ(bare->getBaseTypeName(), "Lever");
	b2dJsonItemProperties wall;
	wall.bools["IsWall"] = true;
	// The body's base type wins over the fixture's own, so the record says Lever and not Other.
	wall.strings["BaseTypeName"] = "Other";
	std::unique_ptr<FixtureProperties> wallRecord(readFixtureProperties(&wall, bodyRecord.get(), "w"));
	// Properties without an ObjectID give 0, while no properties give -1, so the two cases can be
	// told apart.
	EXPECT_EQ(wallRecord->objectId, 0);
	EXPECT_TRUE(wallRecord->isWall);
	EXPECT_EQ(wallRecord->getBaseTypeName(), "Lever");

	for (float stored : {0.0f, 0.5f})
	{
		b2dJsonItemProperties image;
		image.floats["AnimationScale"] = stored;
		std::unique_ptr<ImageProperties> record(readImageProperties(&image, "i"));
		// A stored scale of 0 is read as 1, as is a missing one; 0.5 is kept.
		EXPECT_FLOAT_EQ(record->animationScale, stored == 0.0f ? 1.0f : stored);
	}
	b2dJsonItemProperties none;
	EXPECT_FLOAT_EQ(std::unique_ptr<ImageProperties>(readImageProperties(&none, "i"))->animationScale, 1.0f);
	EXPECT_TRUE(none.empty()); // lookups add nothing
}

TEST_F(WorldLoaderTest, ObjectsAreAssembledFromTheirParts)
{
	// Both file orders must give the same lever, since the main part is chosen by its type name
	// and not by coming first.
	for (bool mainBodyFirst : {false, true})
	{
		WorldLoader loader("dialogs.xml", writeScene(leverScene(mainBodyFirst)));
		std::string out;
		for (const std::string& line : logged([&] { EXPECT_TRUE(loader.load(0)); }))
			out += line + "\n";
		std::unique_ptr<WorldContent> content(loader.getContent());
		const std::vector<WorldObject*>& objects = content->getObjects();
		// The three are Lever 3, Lever 1 and Sky. The loose body forms none.
		ASSERT_EQ(objects.size(), 3u);
		for (WorldObject* o : objects)
			EXPECT_NE(dynamic_cast<DefaultWorldObject*>(o), nullptr);

		WorldObject* lever = nullptr;
		for (WorldObject* o : objects)
			if (o->getMainProperties()->getBaseTypeName() == "Lever" && o->getMainProperties()->baseObjectId == 3)
				lever = o;
		ASSERT_NE(lever, nullptr);
		EXPECT_EQ(lever->getBodies().size(), 2u);
		// Even when the handle comes first in the file, the main properties are those of the
		// MainBody part.
		EXPECT_EQ(lever->getMainProperties()->getTypeName(), "MainBody");
		EXPECT_EQ(lever->getMainProperties()->getCustomProperty(), "{\"Targets\": []}");
		// Both ends of the joint belong to this lever, yet it is listed once.
		EXPECT_EQ(lever->getJoints().size(), 1u);
		EXPECT_EQ(lever->getJoints()[0].second->getName(), "pivot");
		ASSERT_EQ(lever->getImages().size(), 1u);
		EXPECT_EQ(lever->getImages()[0].second->getBaseTypeName(), "Lever");
		EXPECT_EQ(lever->getImages()[0].second->baseObjectId, 3);
		EXPECT_EQ(lever->getImages()[0].second->objectId, 2);

		// The image-only object comes after every object of the body pass.
		EXPECT_EQ(objects.back()->getMainProperties()->getBaseTypeName(), "Sky");
		EXPECT_EQ(objects.back()->getMainProperties()->getTypeName(), "MainImage");
		EXPECT_NE(out.find("Skipping image \"orphan\""), std::string::npos);
		EXPECT_EQ(content->getObjectsByTypeName("Lever").size(), 2u);
		// The id string is the base type, an underscore and the base id, and the lookup is
		// case-sensitive.
		EXPECT_EQ(content->findObjectByGuid("Lever_3"), lever);
		EXPECT_EQ(content->findObjectByGuid("Lever_1"), objects[1]);
		EXPECT_EQ(content->findObjectByGuid("lever_3"), nullptr);
	}
}

TEST_F(WorldLoaderTest, RadialGravityFromTheScene)
{
	SceneBuilder scene = leverScene(false);
	scene.setRadialGravity(b2Vec2(0.0f, -20.0f), -12.0f);
	// This flag is not carried over into the world: the last check expects continuous physics to
	// be on.
	scene.world()["continuousPhysics"] = false;
	WorldLoader loader("", writeScene(scene));
	loader.load(0);
	std::unique_ptr<WorldContent> content(loader.getContent());
	ASSERT_NE(content->getWorldProperties(), nullptr);
	EXPECT_TRUE(content->getPhysicsWorld()->isRadialGravity());
	EXPECT_EQ(content->getPhysicsWorld()->getGravity(), b2Vec2(0.0f, -20.0f));
	// getGravity is PhysicsWorld's own radial setting, while GetGravity is Box2D's uniform pull.
	// The latter must be zero, or bodies would also be drawn in one fixed direction.
	EXPECT_EQ(content->getPhysicsWorld()->GetGravity(), b2Vec2(0.0f, 0.0f));
	EXPECT_TRUE(content->getPhysicsWorld()->GetContinuousPhysics());
}

TEST_F(WorldLoaderTest, LogLinesInOrder)
{
	SceneBuilder scene = leverScene(false);
	Json::Value removed;
	// Images were added as sky 0, decal 1, orphan 2 and plain 3, so index 2 is the orphan.
	scene.world()["image"].removeIndex(2, &removed); // the orphan image would add its own line
	WorldLoader loader("dialogs.xml", writeScene(scene));
	EXPECT_EQ(loader.getResult(), nullptr);
	// Step 1 succeeds without logging anything; the work is all in step 0.
	EXPECT_TRUE(logged([&] { EXPECT_TRUE(loader.load(1)); }).empty());
	const std::vector<std::string> lines = logged([&] { loader.load(0); });
	const std::vector<std::string> expected = {
		"Init WorldLoader",      "Finish Init WorldLoader", "Start parse",        "Finish parse - No error",
		"Start loadPhysicsWorld", "Finish loadPhysicsWorld", "Start loadObjects",  "Finish loadObjects",
		"Start loadDialogResources", "Finish loadDialogResources", "Finish WorldLoader"};
	EXPECT_EQ(lines, expected);
	EXPECT_EQ(loader.getResult(), loader.getContent());

	// A second run replaces the content; deleting the loader leaves the content alone.
	loader.load(0);
	WorldContent* content = loader.getContent();
	b2World* world = content->getPhysicsWorld();
	// Four bodies and not eight: the second run built a new world and did not add to the first.
	EXPECT_EQ(world->GetBodyCount(), 4);
	// The loader is still alive here, so its destructor must not touch the content again.
	delete content;
}

TEST_F(WorldLoaderTest, BrokenSceneGivesAnEmptyContentAndSaysSo)
{
	const std::string path = _dir + "/broken.json";
	FILE* f = std::fopen(path.c_str(), "w");
	std::fputs("{\"body\": [ {\"type\": 2,, ] ", f);
	std::fclose(f);
	const std::string listPath = _dir + "/list.json";
	FILE* list = std::fopen(listPath.c_str(), "w");
	std::fputs("[{\"body\": []}]", list);
	std::fclose(list);
	// Malformed text and a missing file must end the same way: load returns false, yet all eleven
	// log lines appear and a usable, empty content exists.
	for (const std::string& file : {path, _dir + "/missing.json"})
	{
		WorldLoader loader("", file);
		bool ok = true;
		const std::vector<std::string> lines = logged([&] { ok = loader.load(0); });
		EXPECT_FALSE(ok);
		ASSERT_EQ(lines.size(), 11u);
		// rfind with position 0 only matches at the start, so this checks the prefix and leaves
		// the parser's own details open.
		EXPECT_EQ(lines[3].rfind("Finish parse - Failed to parse JSON:\n", 0), 0u) << lines[3];
		EXPECT_EQ(lines.back(), "Finish WorldLoader");
		std::unique_ptr<WorldContent> content(loader.getContent());
		EXPECT_FALSE(content->isSceneParsed());
		EXPECT_TRUE(content->getObjects().empty());
		EXPECT_EQ(content->getPhysicsWorld()->GetBodyCount(), 0);
		EXPECT_EQ(content->getWorldProperties(), nullptr);
	}
	// Valid JSON that is no scene object: an empty level too, and the caller is told.
	WorldLoader loader("", listPath);
	EXPECT_FALSE(loader.load(0));
	std::unique_ptr<WorldContent> content(loader.getContent());
	EXPECT_FALSE(content->isSceneParsed());
	EXPECT_TRUE(content->getObjects().empty());
	EXPECT_EQ(content->getPhysicsWorld()->GetBodyCount(), 0);
}

// The in-memory entry is what step 0 runs once it has the scene's text: the same log, objects and
// bodies, for a scene and for a broken one.
TEST_F(WorldLoaderTest, SceneTextInMemoryLoadsAsTheFileDoes)
{
	const std::string scenePath = writeScene(leverScene(true));
	const std::string brokenPath = _dir + "/broken_in_memory.json";
	// The temporary stream is destroyed at the end of this statement, which closes the file before
	// it is read below.
	std::ofstream(brokenPath) << "{\"body\": [ {\"type\": 2,, ] ";
	for (const std::string& path : {scenePath, brokenPath})
	{
		std::ifstream in(path);
		// The extra parentheses keep this from being parsed as a function declaration.
		const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		WorldLoader fromFile("", path), fromMemory("", path);
		// The flags start out different, so they can only agree if at least one load reported its
		// result.
		bool fileParsed = false, memoryParsed = true;
		const std::vector<std::string> fileLog = logged([&] { fileParsed = fromFile.load(0); });
		const std::vector<std::string> memoryLog = logged([&] { memoryParsed = fromMemory.loadText(text); });
		std::unique_ptr<WorldContent> fileContent(fromFile.getContent()), memoryContent(fromMemory.getContent());
		EXPECT_EQ(memoryParsed, fileParsed) << path;
		EXPECT_EQ(memoryLog, fileLog) << path;
		// The in-memory loader still reports the path it was constructed with as its scene file.
		EXPECT_EQ(memoryContent->getSceneFileName(), path);
		EXPECT_EQ(memoryContent->getPhysicsWorld()->GetBodyCount(), fileContent->getPhysicsWorld()->GetBodyCount());
		ASSERT_EQ(memoryContent->getObjects().size(), fileContent->getObjects().size()) << path;
		for (size_t i = 0; i < fileContent->getObjects().size(); ++i)
			EXPECT_EQ(memoryContent->getObjects()[i]->getBaseTypeName(), fileContent->getObjects()[i]->getBaseTypeName());
	}
}

TEST_F(WorldLoaderTest, LargeScene)
{
	SceneBuilder scene;
	for (int i = 0; i < 2000; ++i)
	{
		// Lays the bodies out on a grid of 50 columns, 3 units apart, with every third one static.
		// Body 107 lands in column 7, row 2, at (21, 6).
		const int b = scene.addBody(i % 3 == 0 ? 0 : 2, b2Vec2(static_cast<float>(i % 50) * 3.0f, static_cast<float>(i / 50) * 3.0f),
		                            "body" + std::to_string(i));
		scene.addBox(b, 0.5f, 0.5f);
		scene.addCircle(b, 0.25f, 1.0f, b2Vec2(0.0f, 0.75f));
		// Neighbours share an id through i / 2: bodies 0 and 1 form object 0, and 1998 and 1999
		// form object 999, which makes 1000 objects.
		SceneBuilder::setPart(scene.body(b), "Object", i / 2, i % 2 == 0 ? "MainBody" : "Part");
	}
	WorldLoader loader("", writeScene(scene));
	EXPECT_TRUE(loader.load(0));
	std::unique_ptr<WorldContent> content(loader.getContent());
	EXPECT_EQ(content->getPhysicsWorld()->GetBodyCount(), 2000);
	ASSERT_EQ(content->getObjects().size(), 1000u);
	// Objects come in the order of their first body in the file, on every run.
	for (size_t i = 0; i < content->getObjects().size(); ++i)
		ASSERT_EQ(content->getObjects()[i]->getMainProperties()->baseObjectId, static_cast<int>(i));
}

TEST_F(WorldLoaderTest, TestLevelFromTheResources)
{
	WorldLoader loader("", "level_data/lvlTest.json");
	ASSERT_TRUE(loader.load(0));
	std::unique_ptr<WorldContent> content(loader.getContent());
	// The planet, five boxes, the box to push and the player; every box with its ground plate.
	// Then four creatures and their fourteen named emitters, and the player's seven.
	EXPECT_EQ(content->getObjects().size(), 33u);
	PhysicsWorld* world = content->getPhysicsWorld();
	ASSERT_TRUE(world->isRadialGravity());
	// 180 steps of 1/60 second give the boxes three seconds to settle.
	for (int i = 0; i < 180; ++i)
		world->step(1.0f / 60.0f, 8, 3);
	// The boxes come to rest on the planet instead of falling off in one direction. An emitter's
	// pieces, sensors, hang where they wait until they are thrown.
	for (b2Body* b = world->GetBodyList(); b; b = b->GetNext())
		if (b->GetType() == b2_dynamicBody && b->GetFixtureList() && !b->GetFixtureList()->IsSensor())
		{
			// Length is the distance from the origin, so the band from 12 to 15 holds for a box on
			// any side of the planet.
			EXPECT_LT(b->GetPosition().Length(), 15.0f);
			EXPECT_GT(b->GetPosition().Length(), 12.0f);
		}
}

TEST_F(WorldLoaderTest, DialogsOfTheLevelComeWithTheContent)
{
	// A scene that parses but holds no objects is still a level.
	WorldLoader loader("pause_texts.xml", writeScene(SceneBuilder()));
	EXPECT_TRUE(loader.load(0));
	std::unique_ptr<WorldContent> content(loader.getContent());
	EXPECT_TRUE(content->isSceneParsed());
	EXPECT_TRUE(content->getObjects().empty());
	// The dialogs were already read by load(0); no separate call is needed for the first reading.
	ASSERT_FALSE(content->getDialogs().empty());
	DialogResource* dialog = content->getDialog("PAUSE_TEXT_1");
	ASSERT_NE(dialog, nullptr);
	EXPECT_EQ(dialog->getCount(), 2);
	EXPECT_EQ(content->getDialog("NO_SUCH_DIALOG"), nullptr);
	content->loadResources();

	// Reading again replaces the dialogs; a file the language folder lacks leaves none.
	content->setDialogFileName("no_such_dialogs.xml");
	content->loadDialogResources();
	EXPECT_TRUE(content->getDialogs().empty());
}
} // namespace worldloadertest
