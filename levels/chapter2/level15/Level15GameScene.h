#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 15.
class Level15GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level15GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level15GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
