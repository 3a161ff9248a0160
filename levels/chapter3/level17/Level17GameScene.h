#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 17.
class Level17GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level17GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level17GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
