#pragma once

#include "level/scenes/BaseGameScene.h"

// The scene of the menu planet; like every menu it has no developer debug view.
class GameMenuGameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static GameMenuGameScene* create(BaseLevelWorld* world);

	void addWorld() override;
	int getDebugViewKey() override { return -1; }

private:
	explicit GameMenuGameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
