#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 21.
class Level21GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level21GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level21GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
