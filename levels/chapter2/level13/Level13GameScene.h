#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 13.
class Level13GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level13GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level13GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
