#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 22.
class Level22GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level22GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level22GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
