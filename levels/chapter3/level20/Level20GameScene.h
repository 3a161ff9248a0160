#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 20.
class Level20GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level20GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level20GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
