#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 4.
class Level4GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level4GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level4GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
