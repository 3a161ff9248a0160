#pragma once

#include <memory>

class AbstractSceneFactory;

/// The scene builder of a level row that has a script of its own (its logic, world and scene
/// classes), or null when the row runs on the common logic of its kind. The level scripts
/// define it: the table reaches them through this one declaration, never by including them.
std::unique_ptr<AbstractSceneFactory> makeScriptedLevelBuilder(int levelId);
