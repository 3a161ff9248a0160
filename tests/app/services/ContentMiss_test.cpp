/*
 * Checks that asking for content by a name that is not there leaves one log line per level, owner,
 * kind and name, and that a name that is found leaves none. The fixture builds a small world by
 * hand, with a skeleton written to a temporary folder and a sound list of one row. A test starts
 * its own level, marks the end of the log text, runs lookups and compares the miss lines added
 * after the mark. Level, log and sound list are shared by the whole process, so the fixture saves
 * the level and the list and puts them back.
 */
#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "app/startup/ShellHooks.h"
#include "content/WorldContent.h"
#include "content/format/PhysicsWorld.h"
#include "engine/renderer/TextureCache.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "media/sound/SoundResourceList.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "support/RecordingSoundEngine.h"
#include "support/SkeletonBuilder.h"
#include "text/DialogFileReader.h"
#include "text/DialogResource.h"
#include "text/DialogResourcesManager.h"
#include "text/ResourceItem.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/display/SpriteBodyImage.h"
#include "view/particles/PhysicsParticles.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/FixtureProperties.h"
#include "world/properties/WorldObjectProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_revolute_joint.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace contentmisstest
{
/// A level object with a named body, fixture and joint, found by its name "Here".
class Crate final : public BaseWorldObject
{
public:
	engine::Node* getMainNode() override { return nullptr; }
	bool createView() override { return true; }
	int getType() override { return 68; }
};

/// A drawn level object without pictures: every image it asks for is missing.
class Shed final : public DefaultWorldObject
{
};

// Puts its one dialog straight into the inherited map, so the dialog lookups need no dialog file.
class Dialogs final : public DialogResourcesManager
{
public:
	Dialogs() : DialogResourcesManager(std::string()) { _dialogs["HELLO"] = new DialogResource("HELLO", {}); }
};

// The length of the log text serves as a mark: what is logged later starts at this offset.
size_t logSize()
{
	return Logger::getInstance()->getText().size();
}

// Cuts the log text after the mark at its "-->" separators and keeps only the miss lines, so other
// messages logged meanwhile do not disturb a comparison. For "a-->b-->" the first piece is 0 to 1,
// the next search starts at 4 and gives "b".
std::vector<std::string> missLinesSince(size_t mark)
{
	const std::string text = Logger::getInstance()->getText().substr(mark);
	std::vector<std::string> lines;
	for (size_t start = 0; start < text.size();)
	{
		size_t end = text.find("-->", start);
		// A last piece without a separator is still taken whole.
		if (end == std::string::npos)
			end = text.size();
		const std::string line = text.substr(start, end - start);
		if (ContentMiss::isMissLine(line))
			lines.push_back(line);
		// Steps over the three characters of "-->". After an unterminated last piece this lands
		// beyond the end of the text, which ends the loop.
		start = end + 3;
	}
	return lines;
}

// Makes a dynamic box of 1 by 1 around (x, 0). SetAsBox takes half sizes, hence the 0.5. The body
// has exactly one fixture, which SetUp later fetches with GetFixtureList.
b2Body* addBox(b2World* world, float x)
{
	b2BodyDef def;
	def.type = b2_dynamicBody;
	def.position.Set(x, 0.0f);
	b2Body* body = world->CreateBody(&def);
	b2PolygonShape shape;
	shape.SetAsBox(0.5f, 0.5f);
	body->CreateFixture(&shape, 1.0f);
	return body;
}

/// One lookup of each kind, asked for a name the level lacks and for one it has.
struct Lookup
{
	std::string kind;
	// The asker as the miss line should print it: a class name, a skeleton file or a name the
	// caller passes in.
	std::string owner;
	std::string name;
	// Gives true if the name was found, so tests expect false. Most rows return the looked-up
	// pointer itself, and the conversion to bool turns null into false.
	std::function<bool()> missing;
	// Gives true when the existing name was found. It may be empty for rows that have no such
	// case, so check it before calling.
	std::function<bool()> present;
};

class ContentMissLookups : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The same call the game makes at start-up reaches the engine's and the skeletons' seams.
		installShellHooks();
		// Saved before the first assertion of SetUp can fail. TearDown runs even after a fatal
		// failure there and would otherwise put back empty values.
		_savedLevel = PlayReport::get().getLevel();
		_savedSounds = soundResourceList();

		auto* physics = new PhysicsWorld(b2Vec2(0.0f, -10.0f), false, 0.0f);
		_content.setPhysicsWorld(physics);
		_crate = new Crate();
		b2Body* main = addBox(physics, 0.0f);
		b2Body* wheel = addBox(physics, 2.0f);
		// This record serves twice: as the record of the main body and as the crate's main
		// properties, which is why the crate is found under "Here". Its JSON declares the sound
		// object "Knock" with no commands, the one playSoundCommand can find.
		auto* record = new BodyProperties("Here", "Crate", "MainBody", "", 0, 7, false, false, "",
		                                  R"({"SoundsObjects":[{"Name":"Knock","Commands":[]}]})", "", "");
		_crate->addBody(main, record);
		_crate->addBody(wheel, new BodyProperties("Wheel", "Crate", "Wheel", "", 1, 7, false, false, "", "", "", ""));
		_crate->addFixture(main->GetFixtureList(), new FixtureProperties("Lid", "Crate", "Lid", "", 0, 7, false, false,
		                                                                  false, false, false, false, false, false,
		                                                                  false, "NONE"));
		b2RevoluteJointDef joint;
		// The anchor (1, 0) lies halfway between the two bodies at x = 0 and x = 2.
		joint.Initialize(main, wheel, b2Vec2(1.0f, 0.0f));
		// Kept so that a test can destroy this joint later and ask for it again.
		_axle = physics->CreateJoint(&joint);
		_crate->addJoint(_axle, new WorldObjectProperties("Axle", "Crate", "Axle", "", 0, 7, ""));
		_crate->setMainProperties(record);
		_crate->init();
		_content.addObject(_crate);

		_shed = new Shed();
		// The fixture keeps ownership of this record and lends the shed a plain pointer.
		_shedRecord = std::make_unique<WorldObjectProperties>("Shed", "Shed", "", "", 0, 4, "");
		_shed->setMainProperties(_shedRecord.get());
		_content.addObject(_shed);

		auto* sparks = new PhysicsParticles();
		_sparksRecord = std::make_unique<WorldObjectProperties>("Sparks", "PhysicsParticles", "", "", 0, 3, "");
		sparks->setMainProperties(_sparksRecord.get());
		_content.addObject(sparks);

		_folder = SkeletonBuilder::makeTempFolder();
		SkeletonBuilder builder;
		builder.bone("root").bone("hand", "root", 10, 0).slot("body", "root", "torso").region("body", "torso", 4, 4);
		builder.animation("Walk", 0.5f).rotateKey("Walk", "hand", 0.0f, 0.0f);
		// Only "Tree" keys the event onTreeFall. "Walk" has none, so asking for that event under
		// "Walk" is a miss although the skeleton knows the event.
		builder.animation("Tree", 2.0f).event("Tree", "onTreeFall", 1.0f);
		ASSERT_TRUE(builder.write(_folder));
		_skeletonFile = _folder + "/skeleton.json";
		_skeleton = skeleton::SkeletonAnimation::createWithJsonFile(_skeletonFile, _folder + "/skeleton.atlas", 1.0f);
		ASSERT_NE(_skeleton, nullptr);
		// A reference of the fixture's own, given back in TearDown, so the node stays valid
		// through the whole test.
		_skeleton->retain();

		_sounds = new RecordingSoundEngine();
		SoundManager::init(_sounds);
		// One known id is enough to tell known from unknown. The list must not be empty here,
		// because ids are not judged against an empty list.
		soundResourceList() = {{"HERE", "event:/here"}};
	}

	void TearDown() override
	{
		// The sounds go before the manager does, since removeSound needs the instance that
		// destroyInstance ends.
		for (BaseSound* sound : _made)
		{
			SoundManager::getInstance()->removeSound(sound);
			delete sound;
		}
		SoundManager::destroyInstance();
		soundResourceList() = _savedSounds;
		// Null when SetUp stopped at one of its assertions before the skeleton was made.
		if (_skeleton)
			_skeleton->release();
		skeleton::SkeletonDataCache::getInstance()->clear();
		std::error_code error;
		// The overload with an error code reports a failed removal there instead of throwing out
		// of TearDown.
		std::filesystem::remove_all(_folder, error);
		PlayReport::get().beginLevel(_savedLevel);
	}

	// Returns true whatever createSound gives, so a miss shows in the log alone. Each result is
	// kept for TearDown to remove and delete.
	bool makeSound(const std::string& id)
	{
		_made.push_back(SoundManager::getInstance()->createSound(id, SoundGroup::Game));
		return true;
	}

	// Parses one element from a string and tells whether the reader made an item of it. The item
	// is freed here, so callers get only the answer.
	bool readItem(const char* xml)
	{
		tinyxml2::XMLDocument document;
		document.Parse(xml);
		ResourceItem* item = readResourceItem(document.RootElement());
		delete item;
		return item != nullptr;
	}

	// Builds one row for each kind it covers. The lambdas hold plain pointers into the fixture, or
	// the fixture itself, so the rows must not outlive the test that asked for them.
	std::vector<Lookup> lookups()
	{
		Crate* crate = _crate;
		WorldContent* content = &_content;
		skeleton::SkeletonAnimation* node = _skeleton;
		return {
			{ContentMiss::kObject, "Level7Logic", "Gone", [content] { return content->findObjectByName("Gone", "Level7Logic"); },
			 [content] { return content->findObjectByName("Here", "Level7Logic") != nullptr; }},
			{ContentMiss::kBody, "Crate", "GoneBody", [crate] { return crate->getBodyByName("GoneBody"); },
			 [crate] { return crate->getBodyByName("Wheel") != nullptr; }},
			{ContentMiss::kFixture, "Crate", "GoneLid", [crate] { return crate->getFixtureByName("GoneLid"); },
			 [crate] { return crate->getFixtureByName("Lid") != nullptr; }},
			{ContentMiss::kJoint, "Crate", "GoneAxle", [crate] { return crate->getJointByName<b2Joint>("GoneAxle"); },
			 [crate] { return crate->getJointByName<b2RevoluteJoint>("Axle") != nullptr; }},
			{ContentMiss::kParticles, "Dog", "GoneSparks",
			 [content] { return PhysicsParticles::findNamed(content, "GoneSparks", "Dog"); },
			 [content] { return PhysicsParticles::findNamed(content, "Sparks", "Dog") != nullptr; }},
			{ContentMiss::kAnimation, _skeletonFile, "Fly", [node] { return node->setAnimation(0, "Fly", false); },
			 [node] { return node->setAnimation(0, "Walk", false) != nullptr; }},
			{ContentMiss::kSkin, _skeletonFile, "winter", [node] { return node->setSkin("winter"); },
			 [node] { return node->setSkin("default"); }},
			{ContentMiss::kBone, _skeletonFile, "foot", [node] { return node->findBone("foot"); },
			 [node] { return node->findBone("hand") != nullptr; }},
			{ContentMiss::kSlot, _skeletonFile, "head", [node] { return node->findSlot("head"); },
			 [node] { return node->findSlot("body") != nullptr; }},
			{ContentMiss::kSound, "SoundManager", "GONE", [this] { return !makeSound("GONE"); },
			 [this] { return makeSound("HERE"); }},
			{ContentMiss::kDialog, "Level7Logic", "BYE", [this] { return _dialogs.findDialog("BYE", "Level7Logic"); },
			 [this] { return _dialogs.findDialog("HELLO", "Level7Logic") != nullptr; }},
			{ContentMiss::kItem, "DialogFileReader", "juggle", [this] { return readItem("<juggle>1</juggle>"); },
			 [this] { return readItem("<delay>1</delay>"); }},
			{ContentMiss::kTexture, "TextureCache", "textures/gone.png",
			 [] { return engine::TextureCache::getInstance()->addImage("textures/gone.png"); },
			 // Found is all that counts here: a window-less run may not make the texture.
			 [this] {
				 engine::TextureCache::getInstance()->addImage(_folder + "/skeleton.png");
				 return true;
			 }},
		};
	}

	// The particles' and the shed's records outlive the content that holds them.
	std::unique_ptr<WorldObjectProperties> _sparksRecord;
	std::unique_ptr<WorldObjectProperties> _shedRecord;
	// Members are destroyed in reverse order of declaration, so the content goes before the two
	// records above it. Moving it above them would leave its objects with dangling record pointers
	// while it is destroyed.
	WorldContent _content;
	// The content receives this object through addObject, and the fixture does not delete it.
	Crate* _crate = nullptr;
	Shed* _shed = nullptr;
	// Dangles once a test has called destroyJoint on it.
	b2Joint* _axle = nullptr;
	Dialogs _dialogs;
	std::string _folder;
	// Doubles as the expected owner in the miss lines for animations, skins, bones, slots and
	// events.
	std::string _skeletonFile;
	skeleton::SkeletonAnimation* _skeleton = nullptr;
	RecordingSoundEngine* _sounds = nullptr;
	std::vector<BaseSound*> _made;
	std::map<std::string, std::string> _savedSounds;
	std::string _savedLevel;
};
} // namespace contentmisstest

namespace contentmisstest
{
// Five reports give four lines: the second repeats the first within level7 and is dropped, while
// another owner or another level makes a new line.
TEST(ContentMiss, OneLinePerLevelInTheSharedForm)
{
	const std::string saved = PlayReport::get().getLevel();
	PlayReport::get().beginLevel("level7");
	const size_t mark = logSize();
	ContentMiss::report("Catcher", ContentMiss::kJoint, "Rope");
	ContentMiss::report("Catcher", ContentMiss::kJoint, "Rope");
	// Another owner asking for the same name is another line.
	ContentMiss::report("Level7Logic", ContentMiss::kJoint, "Rope");
	// A new level forgets what was already reported, so the same owner, kind and name give a line
	// again.
	PlayReport::get().beginLevel("level8");
	ContentMiss::report("Catcher", ContentMiss::kJoint, "Rope");
	// An empty owner and an empty name are each printed as "-", which keeps the number of words in
	// the line the same.
	ContentMiss::report("", ContentMiss::kSound, "");
	EXPECT_EQ(missLinesSince(mark), (std::vector<std::string>{"content miss: level7 Catcher joint Rope",
	                                                          "content miss: level7 Level7Logic joint Rope",
	                                                          "content miss: level8 Catcher joint Rope",
	                                                          "content miss: level8 - sound -"}));
	const std::vector<std::string> recorded = PlayReport::get().getMisses();
	// Looks for the line rather than comparing the whole list. It also shows that a level7 miss is
	// still recorded after level8 has begun.
	EXPECT_NE(std::find(recorded.begin(), recorded.end(), "content miss: level7 Catcher joint Rope"), recorded.end());
	PlayReport::get().beginLevel(saved);
}

TEST(ContentMiss, OwnerOfABaseClassHelperIsTheMostDerivedClass)
{
	Crate crate;
	// The reference has the base type on purpose. For a polymorphic class typeid looks at the
	// object itself, so the name is that of Crate, with its namespace.
	BaseWorldObject& asBase = crate;
	EXPECT_EQ(ContentMiss::ownerName(typeid(asBase)), "contentmisstest::Crate");
}

// Asks twice for the missing name and expects a single line, for example "content miss:
// misses-joint Crate joint GoneAxle". Then it asks for the existing name and expects silence.
TEST_F(ContentMissLookups, EachKindMissingGivesOneLineAndFoundGivesNone)
{
	for (const Lookup& lookup : lookups())
	{
		SCOPED_TRACE(lookup.kind);
		// A level of its own, so every kind meets its miss afresh.
		PlayReport::get().beginLevel("misses-" + lookup.kind);
		const size_t mark = logSize();
		EXPECT_FALSE(lookup.missing());
		EXPECT_FALSE(lookup.missing());
		EXPECT_EQ(missLinesSince(mark),
		          std::vector<std::string>{"content miss: misses-" + lookup.kind + " " + lookup.owner + " " +
		                                   lookup.kind + " " + lookup.name});
		// A fresh mark, so the line of the miss above does not count against the lookup that
		// succeeds.
		const size_t found = logSize();
		EXPECT_TRUE(lookup.present());
		EXPECT_TRUE(missLinesSince(found).empty());
	}
}

// What a level may do without is still asked for by name: the answer is null and the miss is
// reported, so the known gaps say why the level lacks it.
TEST_F(ContentMissLookups, LookupsOfWhatALevelMayLackReportToo)
{
	Crate* crate = _crate;
	Shed* shed = _shed;
	skeleton::SkeletonAnimation* node = _skeleton;
	const std::vector<Lookup> lookups = {
		{ContentMiss::kBody, "Crate", "GoneType", [crate] { return crate->getBodyInfo("GoneType").first; },
		 [crate] { return crate->getBodyInfo("Wheel").first != nullptr; }},
		{ContentMiss::kParticles, "Shed", "GoneDust", [shed] { return shed->findParticles("GoneDust"); }, nullptr},
		{ContentMiss::kImage, "Shed", "GoneSkeleton", [shed] { return shed->findSkeletonAnimation("GoneSkeleton"); },
		 nullptr},
		{ContentMiss::kImage, "Shed", "GoneType", [shed] { return shed->findSkeletonAnimationByTypeName("GoneType"); },
		 nullptr},
		{ContentMiss::kImage, "Shed", "GoneSprite", [shed] { return shed->findSprite("GoneSprite"); }, nullptr},
		{ContentMiss::kImage, "Shed", "GoneTexture", [shed] { return shed->findTexture("GoneTexture"); }, nullptr},
		// Whether a command that does nothing comes back depends on the level's services.
		{ContentMiss::kSoundObject, "Crate", "Creak",
		 [crate] {
			 // The fixed false satisfies the check on the result, so for this row only the log
			 // line decides.
			 crate->playSoundCommand("Creak");
			 return false;
		 },
		 [crate] {
			 crate->playSoundCommand("Knock");
			 return true;
		 }},
		// An event no animation keys, and one the animation switched to does not key.
		{ContentMiss::kEvent, _skeletonFile, "onFall", [node] { return node->expectEvent("onFall"); },
		 [node] { return node->expectEvent("onTreeFall"); }},
		{ContentMiss::kEvent, _skeletonFile, "Walk:onTreeFall", [node] { return node->expectEvent("Walk", "onTreeFall"); },
		 [node] { return node->expectEvent("Tree", "onTreeFall"); }},
	};
	for (const Lookup& lookup : lookups)
	{
		SCOPED_TRACE(lookup.kind + " " + lookup.name);
		// Named after the lookup and not its kind, because several rows share the image kind.
		// "GoneType" occurs twice and so shares a level name, but owner and kind differ, so each
		// row still gets its own line.
		PlayReport::get().beginLevel("misses-may-lack-" + lookup.name);
		const size_t mark = logSize();
		EXPECT_FALSE(lookup.missing());
		EXPECT_FALSE(lookup.missing());
		EXPECT_EQ(missLinesSince(mark),
		          std::vector<std::string>{"content miss: misses-may-lack-" + lookup.name + " " + lookup.owner + " " +
		                                   lookup.kind + " " + lookup.name});
		// Rows with nullptr have no existing counterpart, and calling an empty std::function would
		// throw.
		if (!lookup.present)
			continue;
		const size_t found = logSize();
		EXPECT_TRUE(lookup.present());
		EXPECT_TRUE(missLinesSince(found).empty());
	}
}

// Runs the silent variants next to the reporting ones: findObjectByName without an owner,
// findBodyInfo instead of getBodyInfo, getDialog instead of findDialog. They return null just the
// same but must add no line.
TEST_F(ContentMissLookups, ProbesThatAreNoLookupsStaySilent)
{
	PlayReport::get().beginLevel("misses-probes");
	const size_t mark = logSize();
	// The tools' probe of the content, the main body every object is asked for, and a candle's
	// first of two picture kinds.
	EXPECT_EQ(_content.findObjectByName("Gone"), nullptr);
	EXPECT_EQ(_shed->findBodyInfo("MainBody").first, nullptr);
	EXPECT_EQ(_shed->getMainBody(), nullptr);
	EXPECT_EQ(_shed->findSkeletonAnimationOfType("Candle"), nullptr);
	EXPECT_EQ(_dialogs.getDialog("BYE"), nullptr);
	// No sound at all is no sound id.
	makeSound("");
	// A joint broken in play was in the scene: gone, not missing.
	_crate->destroyJoint(_axle);
	EXPECT_EQ(_crate->getJointByName<b2Joint>("Axle"), nullptr);
	// One check at the end covers every call since the mark.
	EXPECT_TRUE(missLinesSince(mark).empty());
}

// With an empty list an unknown id gives no line, while the same kind of id does give one when the
// list has a row, as the "GONE" lookup shows.
TEST_F(ContentMissLookups, SoundIdsAreJudgedOnlyAgainstALoadedList)
{
	PlayReport::get().beginLevel("misses-no-list");
	soundResourceList().clear();
	const size_t mark = logSize();
	makeSound("ANYTHING");
	EXPECT_TRUE(missLinesSince(mark).empty());
}

// The texture cache and the skeleton data know the report only through their hooks. With null
// hooks the lookups still run and stay silent.
TEST_F(ContentMissLookups, EngineAndSkeletonMissesReachTheReportOnlyThroughTheShellInstall)
{
	PlayReport::get().beginLevel("misses-hooks");
	engine::TextureCache::setMissHook(nullptr);
	skeleton::SkeletonData::setMissHook(nullptr);
	size_t mark = logSize();
	engine::TextureCache::getInstance()->addImage("textures/unhooked.png");
	_skeleton->findBone("unhooked");
	EXPECT_TRUE(missLinesSince(mark).empty());

	// Puts the hooks back for the rest of the process too, as TearDown does not do it. The checks
	// above are non-fatal, so this line is reached even if they fail.
	installShellHooks();
	mark = logSize();
	engine::TextureCache::getInstance()->addImage("textures/unhooked.png");
	_skeleton->findBone("unhooked");
	// The names are the ones asked for without hooks in this same level, so the silent attempts
	// did not use up the one line each name gets.
	EXPECT_EQ(missLinesSince(mark),
	          (std::vector<std::string>{"content miss: misses-hooks TextureCache texture textures/unhooked.png",
	                                    "content miss: misses-hooks " + _skeletonFile + " bone unhooked"}));
}
} // namespace contentmisstest
