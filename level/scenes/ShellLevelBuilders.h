#pragma once

#include <memory>

namespace engine
{
class Scene;
}

class AbstractSceneFactory;
class LevelInfo;
class ResourceContent;

// The two rows of the level table that the menus own: the credits level and the menu planet.
// The credits and menu code define these; the table reaches them through these declarations,
// never by including the menus.

/// The scene builder of the credits level.
std::unique_ptr<AbstractSceneFactory> makeCreditsLevelBuilder();
/// Builds the menu planet's scene; null when it cannot be built.
engine::Scene* buildMenuLevelScene(ResourceContent* content, LevelInfo* info);
