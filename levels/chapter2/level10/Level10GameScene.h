#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 10.
class Level10GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level10GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level10GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
