#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 25.
class Level25GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level25GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level25GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
