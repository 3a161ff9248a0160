#pragma once

#include "level/scenes/BaseSceneInfo.h"

// A level's entry in the level table: its record and the factory that builds its scene.
// Neither is owned here; both live as long as the table.
class LevelSceneInfo final : public BaseSceneInfo
{
public:
	LevelSceneInfo(AbstractSceneFactory* sceneFactory, LevelInfo* levelInfo);

	/// An empty unload manager: leaving a level releases nothing step by step.
	ResourceUnloadManager* createUnloadManager() override;
	/// The level's world loader wrapped in a level resource manager.
	ResourceLoadManager* createLoadManager() override;
	/// The bare world loader.
	ResourceLoadManager* createRetryLoadManager() override;
	AbstractSceneFactory* getSceneFactory() override { return _sceneFactory; }
	LevelInfo* getLevelInfo() override { return _levelInfo; }

private:
	AbstractSceneFactory* _sceneFactory;
	LevelInfo* _levelInfo;
};
