#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 11.
class Level11GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level11GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level11GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
