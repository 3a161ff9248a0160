#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 7.
class Level7GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level7GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level7GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
