/*
 * Makes the loaders and the unloader of a level entry, a new one at each call. Entering the level
 * and restarting it use the same world loader, which the first entry also wraps in a resource
 * manager.
 */
#include "level/scenes/LevelSceneInfo.h"

#include "content/DefaultLevelResourceManager.h"
#include "content/DefaultLevelResourceUnloadManager.h"
#include "content/WorldLoader.h"
#include "level/scenes/LevelInfo.h"

LevelSceneInfo::LevelSceneInfo(AbstractSceneFactory* sceneFactory, LevelInfo* levelInfo)
	: _sceneFactory(sceneFactory)
	, _levelInfo(levelInfo)
{
}

ResourceUnloadManager* LevelSceneInfo::createUnloadManager()
{
	return new DefaultLevelResourceUnloadManager();
}

ResourceLoadManager* LevelSceneInfo::createLoadManager()
{
	return createLevelResourceManager(createRetryLoadManager());
}

// The level record must not be null, for createLoadManager as well, since it calls this.
ResourceLoadManager* LevelSceneInfo::createRetryLoadManager()
{
	// The loader copies both names, so it never reads the record from its worker.
	return new WorldLoader(_levelInfo->getDialogXml(), _levelInfo->getWorldPath());
}
