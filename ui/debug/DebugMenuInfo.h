#pragma once

#include "level/scenes/BaseSceneInfo.h"
#include "level/scenes/FunctionSceneFactory.h"

// The scene entry of the developer level list (debug switch): nothing to load or unload, no
// level record.
class DebugMenuInfo final : public BaseSceneInfo
{
public:
	DebugMenuInfo();

	/// An empty level resource manager: a restart of the list loads nothing.
	ResourceLoadManager* createRetryLoadManager() override;
	AbstractSceneFactory* getSceneFactory() override { return &_sceneFactory; }
	LevelInfo* getLevelInfo() override { return nullptr; }

	/// Plugs in the builder of the developer level list scene.
	void setSceneBuilder(FunctionSceneFactory::Builder builder) { _sceneFactory.setBuilder(std::move(builder)); }

private:
	FunctionSceneFactory _sceneFactory;
};
