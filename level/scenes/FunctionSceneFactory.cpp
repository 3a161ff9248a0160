/*
 * Makes a scene by calling a replaceable function object. When none is set, or it answers null,
 * the factory logs its own name and gives an empty scene instead; with none set it also deletes
 * the content itself.
 */
#include "level/scenes/FunctionSceneFactory.h"

#include "app/services/Logger.h"
#include "content/ResourceContent.h"
#include "engine/nodes/Scene.h"

FunctionSceneFactory::FunctionSceneFactory(const std::string& name, Builder builder)
	: _name(name)
	, _builder(std::move(builder))
{
}

engine::Scene* FunctionSceneFactory::build(ResourceContent* content, LevelInfo* levelInfo)
{
	if (_builder)
	{
		// The builder owns the content from here on, whatever it answers.
		if (engine::Scene* scene = _builder(content, levelInfo))
			return scene;
		Logger::getInstance()->log("FunctionSceneFactory - builder of " + _name + " made no scene, showing an empty one");
		return engine::Scene::create();
	}
	Logger::getInstance()->log("FunctionSceneFactory - no builder for " + _name + ", showing an empty scene");
	delete content;
	return engine::Scene::create();
}
