#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 3.
class Level2GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level2GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level2GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
