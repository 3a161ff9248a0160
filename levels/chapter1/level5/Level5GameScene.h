#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 5.
class Level5GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level5GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level5GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
