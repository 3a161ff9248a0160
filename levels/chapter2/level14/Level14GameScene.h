#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 14.
class Level14GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level14GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level14GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
