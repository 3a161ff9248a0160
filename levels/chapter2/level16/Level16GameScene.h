#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 16.
class Level16GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level16GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level16GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
