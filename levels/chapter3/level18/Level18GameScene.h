#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 18.
class Level18GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level18GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level18GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
