#pragma once

#include "app/scenes/SceneChanges.h"
#include "app/services/Logger.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "content/statistics/GameStatistics.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "engine/base/RandomHelper.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "input/ControllersManager.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeStoreClient.h"
#include "support/FrameStepper.h"
#include "support/InputRecording.h"
#include "support/RecordingSoundEngine.h"
#include "level/dialogs/DialogLayer.h"
#include "text/DialogResource.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace scriptedlevel
{
/// A scripted level built from its generated scene by the level table's own builder, with a
/// recording sound engine, and run frame by frame at 60 Hz.
template <typename Logic>
class ScriptedLevelFixture : public ::testing::Test
{
protected:
	ScriptedLevelFixture(int levelId, std::string dialogFile, std::string sceneFile)
		: _levelId(levelId), _dialogFile(std::move(dialogFile)), _sceneFile(std::move(sceneFile))
	{
	}

	void SetUp() override
	{
		EntityManager::destroyInstance();
		// Each level starts from a new player's history: karma and deaths an earlier test earned
		// would otherwise decide which rewards this one may give.
		GameStatistics::destroyInstance();
		// Replays and fights see the same chances every run.
		engine::RandomHelper::getEngine().seed(kSeed);
		// A few props and the larva's choice of side still draw from the C library's generator:
		// without this a recording depends on which tests ran before it.
		std::srand(kSeed);
		ControllersManager::init();
		_sounds = new RecordingSoundEngine();
		SoundManager::init(_sounds);
		for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
			if (row->getLevelInfo() && row->getLevelInfo()->getId() == _levelId)
				_row = row;
		// The developers' playground stays out of the table.
		if (LevelSceneInfo* playground = LevelsInfo::getInstance()->getTestLevel())
			if (!_row && playground->getLevelInfo() && playground->getLevelInfo()->getId() == _levelId)
				_row = playground;
		ASSERT_NE(_row, nullptr);
		_row->getLevelInfo()->deleteSaveFile();
		setCurrentSceneInfo(_row);
	}

	void TearDown() override
	{
		_frames.runScene(); // the level goes before the registries do
		_frames.step(2);
		if (_store)
		{
			SteamManager::destroyInstance();
			SteamAchievementsManager::destroyInstance();
			steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
			_store.reset();
		}
		if (_scene)
			_scene->release();
		_scene = nullptr;
		_world = nullptr;
		EntityManager::destroyInstance();
		SoundManager::destroyInstance();
		LevelsInfo::destroyInstance();
		GameStatistics::destroyInstance();
	}

	/// Plays against a fake store from here on, holding the given achievements: the store managers
	/// start on it and what they unlock is recorded in it. The tear-down shuts them down again.
	FakeStoreClient& openStore(const std::map<std::string, bool>& achievements = {})
	{
		_store = std::make_unique<FakeStoreClient>();
		_store->achievements = achievements;
		SteamManager::getInstance()->init();
		SteamManager::getInstance()->update(0.0f);
		return *_store;
	}

	/// How a play-through ends: the level completed (`ending` says what should have ended it), the
	/// achievements of `unlocked` set in the store and those of `locked` not, nothing bad logged
	/// since the build, and the next row, `nextLevel`, opened.
	void expectLevelEnd(const std::string& nextLevel, const std::string& ending,
	                    const std::vector<std::string>& unlocked = {}, const std::vector<std::string>& locked = {})
	{
		EXPECT_TRUE(_row->getLevelInfo()->isCompleted()) << ending;
		if (!unlocked.empty() || !locked.empty())
		{
			ASSERT_NE(_store, nullptr) << "achievements are read from the store openStore() set up";
			const std::vector<std::string>& calls = _store->setAchievementCalls;
			for (const std::string& name : unlocked)
				EXPECT_NE(std::find(calls.begin(), calls.end(), name), calls.end()) << name << " was not unlocked";
			for (const std::string& name : locked)
				EXPECT_EQ(std::find(calls.begin(), calls.end(), name), calls.end()) << name << " was unlocked";
		}
		EXPECT_EQ(badLines(), std::vector<std::string>());
		LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
		ASSERT_NE(next, nullptr);
		EXPECT_EQ(next->getLevelInfo()->getName(), nextLevel);
		EXPECT_TRUE(next->getLevelInfo()->isOpened());
	}

	/// Loads and builds the level; the script's set-up has run when it returns.
	Logic* build(const std::string& sceneFile = std::string())
	{
		// The objects set themselves up while the scene loads: their complaints count too.
		_logStart = Logger::getInstance()->getText().size();
		WorldLoader loader(_dialogFile, sceneFile.empty() ? "level_data/" + _sceneFile : sceneFile);
		EXPECT_TRUE(loader.load(0));
		WorldContent* content = loader.getContent();
		if (!content)
			return nullptr;
		content->loadItemResources();
		engine::Scene* scene = _row->getSceneFactory()->build(content, _row->getLevelInfo());
		auto* game = dynamic_cast<BaseGameScene*>(scene);
		if (!game || !game->getWorld())
			return nullptr;
		_world = game->getWorld();
		// Held until the tear-down, so the logic outlives a scene change at the level's end.
		_scene = scene;
		_scene->retain();
		_frames.runScene(scene);
		return dynamic_cast<Logic*>(_world->getLevelLogic());
	}

	/// The generated scene with every occurrence of one name replaced, written to a file of its own.
	std::string sceneRenaming(const std::string& name, const std::string& replacement)
	{
		std::string text = engine::FileUtils::getInstance()->getStringFromFile("level_data/" + _sceneFile);
		for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + replacement.size()))
			text.replace(at, name.size(), replacement);
		const char* home = std::getenv("QUILLMOOR_HOME");
		const std::string path = std::string(home ? home : "/tmp") + "/renamed_" + _sceneFile;
		std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
		return path;
	}

	/// Replays the recording frame by frame until done() holds, or until extraFrames past its last
	/// step; false (with the reason) when the recording cannot be read.
	bool replay(const std::string& recordingPath, const std::function<bool()>& done, int extraFrames,
	            std::string* error)
	{
		InputRecording recording;
		if (!recording.load(recordingPath, error))
			return false;
		const int limit = recording.getLastFrame() + extraFrames;
		while (!done() && recording.getFrame() < limit)
		{
			recording.step();
			_frames.step();
		}
		return true;
	}

	template <typename T>
	T* find(const std::string& name) const
	{
		return dynamic_cast<T*>(_world->getWorldContent()->findObjectByName(name));
	}

	std::string currentDialog(Logic* logic) const
	{
		DialogLayer* layer = logic->getDialogLayer();
		DialogResource* dialog = layer ? layer->getCurrentDialog() : nullptr;
		return dialog ? dialog->getName() : std::string();
	}

	int started(const std::string& id) const { return _sounds->count(RecordingSoundEngine::Call::Started, id); }

	/// What the game logged since the level was built.
	std::string logSinceBuild() const { return Logger::getInstance()->getText().substr(_logStart); }

	/// Lines of the log since the build that report an error or missing content.
	std::vector<std::string> badLines() const
	{
		std::vector<std::string> found;
		std::istringstream lines(logSinceBuild());
		std::string line;
		while (std::getline(lines, line, '>'))
		{
			std::string lower = line;
			std::transform(lower.begin(), lower.end(), lower.begin(),
			               [](unsigned char c) { return std::tolower(c); });
			if (lower.find("no error") != std::string::npos)
				continue;
			for (const char* word : {"error", "exception", "missing", "no object", "not found", "has no ", "lacks "})
				if (lower.find(word) != std::string::npos)
				{
					found.push_back(line);
					break;
				}
		}
		return found;
	}

	static constexpr unsigned kSeed = 20261214u;

	const int _levelId;
	const std::string _dialogFile;
	const std::string _sceneFile;
	FrameStepper _frames;
	RecordingSoundEngine* _sounds = nullptr;
	LevelSceneInfo* _row = nullptr;
	engine::Scene* _scene = nullptr;
	BaseLevelWorld* _world = nullptr;
	size_t _logStart = 0;
	std::unique_ptr<FakeStoreClient> _store;
};
} // namespace scriptedlevel
