#include "support/LevelWindowTest.h"

#include "content/statistics/GameStatistics.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/GLViewImpl.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/shaders/ShaderContent.h"
#include "media/sound/SoundManager.h"
#include "support/GlTestWindow.h"
#include "world/entities/EntityManager.h"

void LevelWindowTest::SetUp()
{
	// The window may be small: the pictures are drawn off screen at the level's size, which the
	// design size gives it. A window already open is kept (its context holds what other tests cached).
	_view = openTestWindow("levels window", kWidth / 4, kHeight / 4);
	ASSERT_NE(_view, nullptr) << "no GL window (run under xvfb-run)";
	_designWas = _view->getDesignResolutionSize();
	_view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
	ShaderContent::getInstance()->preloadShaders();
	engine::Director::getInstance()->getScheduler()->runFunctionsToBePerformedInCocosThread();
}

void LevelWindowTest::TearDown()
{
	EntityManager::destroyInstance();
	SoundManager::destroyInstance();
	LevelsInfo::destroyInstance();
	GameStatistics::destroyInstance();
	if (_view)
		_view->setDesignResolutionSize(_designWas.width, _designWas.height, engine::ResolutionPolicy::SHOW_ALL);
}

LevelSceneInfo* LevelWindowTest::findLevel(const std::string& name)
{
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
		if (row && row->getLevelInfo() && row->getLevelInfo()->getName() == name)
			return row;
	return nullptr;
}
