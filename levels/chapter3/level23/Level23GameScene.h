#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 23.
class Level23GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level23GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level23GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
