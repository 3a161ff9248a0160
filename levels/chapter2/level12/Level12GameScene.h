#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 12.
class Level12GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level12GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level12GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
