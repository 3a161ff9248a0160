#pragma once

#include "app/services/Logger.h"
#include "support/TestTempFolder.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "engine/files/FileUtils.h"
#include "level/scenes/LevelSceneBuilder.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "support/FrameStepper.h"
#include "ui/menu/GameMenuGameScene.h"
#include "ui/menu/GameMenuLogic.h"
#include "ui/menu/GameMenuWorld.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A resource folder of its own, searched before the game's, for text fixtures.
inline const std::string& uiFixtureRoot()
{
	static const std::string root = [] {
		const std::string made = makeTestTempFolder("quillmoor-ui-fixtures");
		std::string folder = (made.empty() ? std::string("/tmp") : made) + "/";
		engine::FileUtils::getInstance()->addSearchPath(folder, true);
		return folder;
	}();
	return root;
}

/// Writes a fixture under the root, e.g. "dialogs/en/x.xml".
inline void writeFixture(const std::string& relativePath, const std::string& text)
{
	const std::string path = uiFixtureRoot() + relativePath;
	std::filesystem::create_directories(std::filesystem::path(path).parent_path());
	std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

/// Log messages written while running f.
template <typename F>
std::vector<std::string> loggedWhile(F&& f)
{
	const size_t before = Logger::getInstance()->getText().size();
	f();
	const std::string text = Logger::getInstance()->getText().substr(before);
	std::vector<std::string> messages;
	size_t start = 0;
	for (size_t end; (end = text.find("-->", start)) != std::string::npos; start = end + 3)
		messages.push_back(text.substr(start, end - start));
	return messages;
}

/// The menu planet from its own scene and dialogs, built as the loading scene builds it and run
/// on the stepper; the caller lets it settle. Null when the scene cannot be loaded.
inline GameMenuLogic* buildMenuLevel(FrameStepper& stepper, const std::string& dialogs = "acts.xml")
{
	WorldLoader loader(dialogs, "level_data/acts.json");
	if (!loader.load(0))
		return nullptr;
	auto* content = dynamic_cast<WorldContent*>(loader.getContent());
	if (!content)
		return nullptr;
	content->loadResources();
	LevelSceneBuilder<GameMenuGameScene, GameMenuWorld, GameMenuLogic> builder;
	auto* scene = dynamic_cast<GameMenuGameScene*>(
		builder.build(content, LevelsInfo::getInstance()->getMenuLevel()->getLevelInfo()));
	if (!scene || !scene->getWorld())
		return nullptr;
	stepper.runScene(scene);
	return dynamic_cast<GameMenuLogic*>(scene->getWorld()->getLevelLogic());
}
