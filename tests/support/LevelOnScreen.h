#pragma once

#include "support/ScreenPicture.h"

#include <memory>
#include <string>

class BaseLevelLogic;
class BaseLevelWorld;
class FrameStepper;
class LevelSceneInfo;
class ResourceLoadManager;

namespace engine {
class Scene;
}

/// A shipped level loaded and built as the game loads it (its load steps, its scene factory), on
/// the shipped seed, stepped by a FrameStepper with the level hidden and drawn off screen on
/// request. For window tests: a GL window must be open.
class LevelOnScreen final
{
public:
	explicit LevelOnScreen(FrameStepper& frames);
	~LevelOnScreen();
	LevelOnScreen(const LevelOnScreen&) = delete;
	LevelOnScreen& operator=(const LevelOnScreen&) = delete;

	/// Loads and builds the level from its start (its save removed) and runs it; false with what
	/// went wrong in `why`.
	bool start(LevelSceneInfo* row, std::string* why);
	/// Steps until the controls are the player's with no dialog showing, moving dialogs on with
	/// Space as a player does; false when limitFrames pass first. framesTaken: how many ran.
	bool playToControls(int limitFrames, int* framesTaken = nullptr);
	/// Stops the level and lets go of its managers.
	void stop();

	engine::Scene* getScene() const { return _scene; }
	BaseLevelWorld* getWorld() const { return _world; }
	BaseLevelLogic* getLogic() const { return _logic; }

	/// The scene drawn into a picture of that size (shown while it is drawn).
	ScreenPicture draw(int width, int height) const;

private:
	FrameStepper& _frames;
	std::unique_ptr<ResourceLoadManager> _loader;
	engine::Scene* _scene = nullptr;
	BaseLevelWorld* _world = nullptr;
	BaseLevelLogic* _logic = nullptr;
};
