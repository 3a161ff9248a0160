#pragma once

#include "app/scenes/SceneChanges.h"
#include "content/ResourceLoadManager.h"
#include "content/WorldContent.h"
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

/// A scene check over shipped levels, headless: each level built as the loading scene builds it,
/// run, judged and let go again before the next.
class ShippedLevelTest : public testing::Test
{
protected:
	void SetUp() override
	{
		EntityManager::destroyInstance();
		ControllersManager::init();
		SoundManager::init(new RecordingSoundEngine());
	}

	void TearDown() override
	{
		EntityManager::destroyInstance();
		SoundManager::destroyInstance();
		LevelsInfo::destroyInstance();
	}

	/// The row's level loaded and built, running; null (a failure added) when it does not build.
	/// content gets what it loaded.
	BaseLevelWorld* buildLevel(LevelSceneInfo* row, WorldContent** content)
	{
		setCurrentSceneInfo(row);
		ResourceLoadManager* loader = row->createLoadManager();
		for (int step = 0; step < loader->stepCount(); ++step)
			EXPECT_TRUE(loader->load(step)) << "load step " << step;
		*content = dynamic_cast<WorldContent*>(loader->getResult());
		EXPECT_NE(*content, nullptr);
		if (!*content)
		{
			delete loader;
			return nullptr;
		}
		(*content)->loadResources();
		engine::Scene* scene = row->getSceneFactory()->build(*content, row->getLevelInfo());
		delete loader;
		auto* game = dynamic_cast<BaseGameScene*>(scene);
		BaseLevelWorld* world = game ? game->getWorld() : nullptr;
		EXPECT_NE(world, nullptr);
		if (world)
			_frames.runScene(scene);
		return world;
	}

	/// Stops the level and lets go of its objects.
	void stopLevel(BaseLevelWorld* world)
	{
		if (BaseLevelLogic* logic = world->getLevelLogic())
			logic->stopLevel();
		_frames.runScene();
		_frames.step(2);
		EntityManager::destroyInstance();
	}

	FrameStepper _frames;
};
