#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 19.
class Level19GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level19GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level19GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
