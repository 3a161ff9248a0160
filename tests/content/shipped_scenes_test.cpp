// Every scene the game ships, loaded and set up the way a scene change does it, headless: the
// log must not report a part of a scene that the code looks for and does not find, every sound
// the scene asks for must be in the game's sound list, and every pick-up item must be of a kind
// the item table knows and have a picture for the ring. New rows of the level table are picked
// up as soon as their scene file exists.
#include "app/scenes/SceneChanges.h"
#include "app/startup/SoundsListLoader.h"
#include "app/services/Logger.h"
#include "content/ResourceContent.h"
#include "content/ResourceLoadManager.h"
#include "content/WorldContent.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "input/ControllersManager.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "platform/skeleton/nodes/SkeletonRenderer.h"
#include "player/InventoryItemType.h"
#include "player/InventoryObject.h"
#include "support/FrameStepper.h"
#include "support/RecordingSoundEngine.h"
#include "world/entities/EntityManager.h"
#include "world/objects/BaseWorldObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
// What a missing part of a scene looks like in the log.
const char* const kMissingPartPatterns[] = {
	" has no ",                    // "Lighthouse Lighthouse has no skeleton Lighthouse"
	" lacks ",                     // "Gate GateExit lacks ImageGateBack or ImageGateForward"
	"no object ",                  // a level script's look-up by name
	"no camera point",             // the menu's chapter points
	"is not of the kind",          // a named object of the wrong class
	"no [A-Za-z]+ skeleton",       // "GameMenuLogic - no MenuDarkness skeleton"
	"cannot load ",                // a picture a part names
};

std::vector<std::string> messagesOf(const std::string& text)
{
	std::vector<std::string> messages;
	size_t start = 0;
	for (size_t end; (end = text.find("-->", start)) != std::string::npos; start = end + 3)
		messages.push_back(text.substr(start, end - start));
	return messages;
}

std::vector<std::string> missingParts(const std::string& logged)
{
	std::vector<std::string> found;
	for (const std::string& message : messagesOf(logged))
		for (const char* pattern : kMissingPartPatterns)
			if (std::regex_search(message, std::regex(pattern)))
			{
				found.push_back(message);
				break;
			}
	return found;
}

/// The sounds the engine was asked for that the game's sound list lacks: they would play nothing.
std::set<std::string> unlistedSounds(const RecordingSoundEngine& sounds, const std::map<std::string, std::string>& listed)
{
	std::set<std::string> unlisted;
	for (const RecordingSoundEngine::Record& record : sounds.getLog())
		if (record.call == RecordingSoundEngine::Call::Created && listed.count(record.id) == 0)
			unlisted.insert(record.id);
	return unlisted;
}

/// The scene's pick-up items whose type the item table lacks (the item would count as none) or
/// that have no picture to show in the inventory ring.
std::vector<std::string> itemFaults(ResourceContent* loaded)
{
	std::vector<std::string> faults;
	auto* content = dynamic_cast<WorldContent*>(loaded);
	if (!content)
		return faults;
	for (WorldObject* object : content->getObjects())
	{
		auto* item = dynamic_cast<InventoryObject*>(object);
		auto* shown = dynamic_cast<BaseWorldObject*>(object);
		if (!item || !shown)
			continue;
		// An item without a type name (the grave's flowers) is taken by name, not by kind.
		int type = InventoryItemType::None;
		if (!item->getTypeName().empty() && !InventoryItemType::find(item->getTypeName(), type))
			faults.push_back(shown->getName() + ": item type \"" + item->getTypeName() + "\" is not in the item table");
		engine::Node* node = shown->getMainNode();
		auto* sprite = dynamic_cast<engine::Sprite*>(node);
		auto* skeletonNode = dynamic_cast<skeleton::SkeletonRenderer*>(node);
		if (!(sprite && sprite->getTexture()) && !(skeletonNode && skeletonNode->getSkeletonData()))
			faults.push_back(shown->getName() + ": item has no picture for the ring");
	}
	return faults;
}

/// The menu, the playground and every row of the level table whose scene file is there.
std::vector<LevelSceneInfo*> shippedScenes()
{
	LevelsInfo* table = LevelsInfo::getInstance();
	std::vector<LevelSceneInfo*> rows{table->getMenuLevel(), table->getTestLevel()};
	for (LevelSceneInfo* row : table->getLevels())
		rows.push_back(row);
	std::vector<LevelSceneInfo*> shipped;
	for (LevelSceneInfo* row : rows)
		if (row && row->getLevelInfo() &&
		    engine::FileUtils::getInstance()->isFileExist(row->getLevelInfo()->getWorldPath()))
			shipped.push_back(row);
	return shipped;
}

class ShippedScenes : public testing::Test
{
protected:
	void SetUp() override
	{
		EntityManager::destroyInstance();
		ControllersManager::init();
		_sounds = new RecordingSoundEngine();
		SoundManager::init(_sounds);
	}

	void TearDown() override
	{
		EntityManager::destroyInstance();
		SoundManager::destroyInstance();
		LevelsInfo::destroyInstance();
	}

	/// Loads and builds the row's scene as the loading scene does, runs it for a second and gives
	/// back what was logged from the first load step on; the faults of its items go to items.
	std::string loadAndRun(LevelSceneInfo* row, std::vector<std::string>* items = nullptr)
	{
		const size_t before = Logger::getInstance()->getText().size();
		setCurrentSceneInfo(row);
		ResourceLoadManager* loader = row->createLoadManager();
		for (int step = 0; step < loader->stepCount(); ++step)
			EXPECT_TRUE(loader->load(step)) << "load step " << step;
		ResourceContent* content = loader->getResult();
		EXPECT_NE(content, nullptr);
		if (content)
			content->loadResources();
		engine::Scene* scene = row->getSceneFactory()->build(content, row->getLevelInfo());
		delete loader;
		EXPECT_NE(scene, nullptr);
		if (scene)
		{
			_frames.runScene(scene);
			_frames.stepSeconds(1.0f);
			if (items)
				*items = itemFaults(content);
			auto* game = dynamic_cast<BaseGameScene*>(scene);
			BaseLevelLogic* logic = game && game->getWorld() ? game->getWorld()->getLevelLogic() : nullptr;
			if (logic)
				logic->stopLevel();
			// The level goes before the registries do.
			_frames.runScene();
			_frames.step(2);
			EntityManager::destroyInstance();
		}
		return Logger::getInstance()->getText().substr(before);
	}

	FrameStepper _frames;
	RecordingSoundEngine* _sounds = nullptr;
};

TEST(MissingPartPatterns, CatchTheLinesOfMissingPartsAndNothingElse)
{
	const struct
	{
		const char* message;
		bool missing;
	} cases[] = {
		{"Planet planet has no body Planet", true},
		{"LanternLight LanternLight has no skeleton LanternLight", true},
		{"Telescope Telescope has no TelescopeCameraPoint; nobody can look through it", true},
		{"Level1Logic - no object Wire: its steps are skipped", true},
		{"GameMenuLogic - no camera point Chapter2CameraPoint", true},
		{"GameMenuLogic - no MenuDarkness skeleton; the menu shows without it", true},
		{"Gate GateExit lacks ImageGateBack or ImageGateForward", true},
		{"Start parse", false},
		{"Loading from - level_data/acts.json to - level_data/lvl1.json", false},
		{"GameMenuLogic - the main menu is up with 6 entries", false},
	};
	for (const auto& c : cases)
		EXPECT_EQ(missingParts(std::string(c.message) + "-->").size(), c.missing ? 1u : 0u) << c.message;
}

TEST_F(ShippedScenes, EveryShippedSceneSetsUpWithoutMissingParts)
{
	const std::vector<LevelSceneInfo*> rows = shippedScenes();
	std::vector<std::string> names;
	for (LevelSceneInfo* row : rows)
		names.push_back(row->getLevelInfo()->getWorldPath());
	for (const char* expected :
	     {"level_data/acts.json", "level_data/lvlTest.json", "level_data/lvl1.json", "level_data/lvlAuthors.json"})
		EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected << " is not shipped";

	// The levels play from the main list only (it replaces the logo's).
	SoundsListLoader list("sounds/sounds.xml");
	list.load();
	const std::map<std::string, std::string> listed = list.getSounds();
	ASSERT_FALSE(listed.empty());

	for (LevelSceneInfo* row : rows)
	{
		const std::string path = row->getLevelInfo()->getWorldPath();
		SCOPED_TRACE(path);
		row->getLevelInfo()->deleteSaveFile();
		_sounds->clearLog();
		std::vector<std::string> items;
		for (const std::string& line : missingParts(loadAndRun(row, &items)))
			ADD_FAILURE() << path << ": " << line;
		for (const std::string& fault : items)
			ADD_FAILURE() << path << ": " << fault;
		for (const std::string& id : unlistedSounds(*_sounds, listed))
			ADD_FAILURE() << path << ": sound " << id << " is not in sounds/sounds.xml";
	}
}
} // namespace
