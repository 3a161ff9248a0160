// Every scene the game ships, loaded and set up the way a scene change does it, headless: the
// log must not report a part of a scene that the code looks for and does not find. New rows of
// the level table are picked up as soon as their scene file exists.
#include "app/scenes/SceneChanges.h"
#include "app/services/Logger.h"
#include "content/ResourceContent.h"
#include "content/ResourceLoadManager.h"
#include "engine/files/FileUtils.h"
#include "input/ControllersManager.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "support/FrameStepper.h"
#include "support/RecordingSoundEngine.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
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
	/// back what was logged from the first load step on.
	std::string loadAndRun(LevelSceneInfo* row)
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

	for (LevelSceneInfo* row : rows)
	{
		const std::string path = row->getLevelInfo()->getWorldPath();
		SCOPED_TRACE(path);
		row->getLevelInfo()->deleteSaveFile();
		for (const std::string& line : missingParts(loadAndRun(row)))
			ADD_FAILURE() << path << ": " << line;
	}
}
} // namespace
