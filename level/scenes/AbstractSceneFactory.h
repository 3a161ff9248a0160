#pragma once

namespace engine
{
class Scene;
}

class LevelInfo;
class ResourceContent;

/// Builds the scene of a scene-table entry once its resources are loaded.
class AbstractSceneFactory
{
public:
	AbstractSceneFactory() = default;
	virtual ~AbstractSceneFactory() = default;
	AbstractSceneFactory(const AbstractSceneFactory&) = delete;
	AbstractSceneFactory& operator=(const AbstractSceneFactory&) = delete;

	/// Runs on the main thread. content is the load manager's result (for a level its
	/// `WorldContent`, which the built scene takes over) and may be null; levelInfo may be null.
	/// Answers an autoreleased scene.
	virtual engine::Scene* build(ResourceContent* content, LevelInfo* levelInfo) = 0;
};
