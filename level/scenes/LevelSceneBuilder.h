#pragma once

#include "app/services/Logger.h"
#include "content/WorldContent.h"
#include "engine/nodes/Scene.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "level/world/BaseLevelWorld.h"

#include <type_traits>

class BaseLevelLogic;

/// Turns a loaded level into its running scene: the level world with the content, the scene
/// that holds it and the level's logic, linked in that order before the logic sets the level up.
template <typename Scene, typename World, typename Logic>
class LevelSceneBuilder final : public AbstractSceneFactory
{
public:
	LevelSceneBuilder() = default;

	engine::Scene* build(ResourceContent* content, LevelInfo* levelInfo) override
	{
		auto* worldContent = dynamic_cast<WorldContent*>(content);
		if (!worldContent)
		{
			Logger::getInstance()->log("LevelSceneBuilder - no level content to build, showing an empty scene");
			delete content;
			return engine::Scene::create();
		}
		// The world owns the content from here on, and deletes it when it cannot start.
		World* world = World::create(worldContent);
		if (!world)
		{
			Logger::getInstance()->log("LevelSceneBuilder - the level world of " + worldContent->getSceneFileName() +
				" did not start, showing an empty scene");
			return engine::Scene::create();
		}
		Scene* scene = Scene::create(world);
		Logic* logic = new Logic(world);
		logic->setLevelInfo(levelInfo);
		if constexpr (std::is_convertible_v<Logic*, BaseLevelLogic*>)
			world->setLevelLogic(logic);
		// The logic drives the physics world: it has to go before the world deletes the content,
		// so the world holds its only reference (no pending autorelease keeps it alive longer).
		world->setContentUser(logic);
		world->addChild(logic);
		logic->release();
		if constexpr (std::is_convertible_v<Logic*, BaseLevelLogic*>)
			logic->buildLevel();
		else
			logic->setupLevel();
		return scene;
	}
};
