#pragma once

#include "engine/nodes/Scene.h"

#include <functional>

class BaseLevelWorld;

/// The scene of one level: it holds the level world (z order 2, tag 1) and nothing else.
class BaseGameScene : public engine::Scene
{
public:
	/// Local z order and tag of the world in its scene.
	static constexpr int kWorldZOrder = 2;
	static constexpr int kWorldTag = 1;

	BaseGameScene(const BaseGameScene&) = delete;
	BaseGameScene& operator=(const BaseGameScene&) = delete;

	/// Which developer debug view goes with a running scene: menus and loading scenes get none
	/// (-1), level scenes their own kind.
	static int debugViewKindOf(engine::Scene* scene);
	/// Called as a level scene exits, before its world and logic go; the debug views install it
	/// to let go of the level. Null uninstalls.
	static void setExitHook(std::function<void()> hook);

	/// The scene part first; without it the world is not added.
	bool init() override;
	/// The debug views let go of the level here, before its world and logic go.
	void onExit() override;
	void onEnter() override;

	/// Adds the world's node to the scene.
	virtual void addWorld() = 0;
	/// Which developer debug view goes with this scene; 0 for every level.
	virtual int getDebugViewKey() { return 0; }
	virtual BaseLevelWorld* getWorld() { return _world; }
	bool isExited() const { return _exited; }

protected:
	explicit BaseGameScene(BaseLevelWorld* world) : _world(world) {}

	BaseLevelWorld* const _world;
	/// Between onExit and the next onEnter no debug view attaches.
	bool _exited = false;
};
