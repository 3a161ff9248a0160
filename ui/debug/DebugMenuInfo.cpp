#include "ui/debug/DebugMenuInfo.h"

#include "app/resources/DefaultLevelResourceManager.h"

DebugMenuInfo::DebugMenuInfo()
	: _sceneFactory("DebugMenu")
{
}

ResourceLoadManager* DebugMenuInfo::createRetryLoadManager()
{
	return new DefaultLevelResourceManager();
}
