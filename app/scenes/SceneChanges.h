#pragma once

#include "app/scenes/LoadingSceneManager.h"
#include "engine/math/Color3B.h"

namespace engine
{
class Scene;
}

class BaseSceneInfo;

/// The entry of the scene that runs or is being loaded; null until the first change.
BaseSceneInfo* getCurrentSceneInfo();
void setCurrentSceneInfo(BaseSceneInfo* info);

/// Stops every sound, logs the change, gathers the new scene's managers and makes the loading
/// scene of the kind. Answers it autoreleased and not yet running; the current entry becomes target.
engine::Scene* switchScene(BaseSceneInfo* leaving, BaseSceneInfo* target, SceneTransition transition);

/// Replaces the running scene by next behind a colour fade lasting duration: the old scene fades
/// into the colour over the first half, the new one out of it over the second.
void runFadeTransition(engine::Scene* next, float duration, const engine::Color3B& color);

/// The z-order of the fade's layers: above everything else of their scenes.
constexpr int kFadeLayerZOrder = 2147483646;

/// A completed level: marks it completed and the next one opened, drops both checkpoints,
/// saves the level table and the statistics, and goes on to the next entry.
void loadNextLevel();
/// The running level again from its scene file (its checkpoint is removed first).
void restartLevel();
/// To the main menu, or under "-dl" to the developer level list; nothing when "-dl" has none.
void goToMainMenu();
/// To the credits level (after the final video).
void goToAuthorsLevel();
