/*
 * Names the scene factory "DebugMenu" and makes a new, unfilled load manager for each retry.
 */
#include "ui/debug/DebugMenuInfo.h"

#include "content/DefaultLevelResourceManager.h"

DebugMenuInfo::DebugMenuInfo()
	: _sceneFactory("DebugMenu")
{
}

ResourceLoadManager* DebugMenuInfo::createRetryLoadManager()
{
	return new DefaultLevelResourceManager();
}
