#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 1.
class Level1GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level1GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level1GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
