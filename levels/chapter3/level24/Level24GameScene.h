#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 24.
class Level24GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level24GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level24GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
