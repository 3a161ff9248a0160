#pragma once

#include "engine/nodes/Scene.h"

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

	/// The scene part first; without it the world is not added.
	/// Menus and loading scenes get no developer debug view; level scenes get their own kind.
	static void installDebugViewResolver();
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
