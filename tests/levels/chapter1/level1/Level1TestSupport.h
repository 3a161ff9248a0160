#pragma once

#include "app/scenes/SceneChanges.h"
#include "app/services/Logger.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "engine/base/Director.h"
#include "input/ControllersManager.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "levels/chapter1/level1/Level1Logic.h"
#include "media/sound/SoundManager.h"
#include "support/FrameStepper.h"
#include "support/InputRecording.h"
#include "support/RecordingSoundEngine.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

#include <string>

namespace level1test
{
/// Level 1 built from its generated scene by the level table's own builder, with a recording
/// sound engine, and run frame by frame at 60 Hz.
class Level1Fixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EntityManager::destroyInstance();
		// The level's keys and its listener register with the controllers: a manager of this test's
		// own, as the director's purge between tests took the last one's per-frame steps.
		delete ControllersManager::getInstance();
		ControllersManager::init();
		_sounds = new RecordingSoundEngine();
		SoundManager::init(_sounds);
		_row = LevelsInfo::getInstance()->getFirstLevel();
		ASSERT_NE(_row, nullptr);
		_row->getLevelInfo()->deleteSaveFile();
		setCurrentSceneInfo(_row);
	}

	void TearDown() override
	{
		InputRecording::letGoOfEverything();
		_frames.runScene(); // the level goes before the registries do
		_frames.step(2);
		EntityManager::destroyInstance();
		SoundManager::destroyInstance();
		LevelsInfo::destroyInstance();
	}

	/// Loads and builds the level; the script's set-up has run when it returns.
	Level1Logic* build(const std::string& sceneFile = "level_data/lvl1.json")
	{
		WorldLoader loader("level1.xml", sceneFile);
		EXPECT_TRUE(loader.load(0));
		WorldContent* content = loader.getContent();
		if (!content)
			return nullptr;
		content->loadItemResources();
		_logStart = Logger::getInstance()->getText().size();
		engine::Scene* scene = _row->getSceneFactory()->build(content, _row->getLevelInfo());
		auto* game = dynamic_cast<BaseGameScene*>(scene);
		if (!game || !game->getWorld())
			return nullptr;
		_world = game->getWorld();
		_frames.runScene(scene);
		return dynamic_cast<Level1Logic*>(_world->getLevelLogic());
	}

	template <typename T>
	T* find(const std::string& name) const
	{
		return dynamic_cast<T*>(_world->getWorldContent()->findObjectByName(name));
	}

	/// What the game logged since the level was built.
	std::string logSinceBuild() const { return Logger::getInstance()->getText().substr(_logStart); }

	int started(const std::string& id) const { return _sounds->count(RecordingSoundEngine::Call::Started, id); }

	FrameStepper _frames;
	RecordingSoundEngine* _sounds = nullptr;
	LevelSceneInfo* _row = nullptr;
	BaseLevelWorld* _world = nullptr;
	size_t _logStart = 0;
};
} // namespace level1test
