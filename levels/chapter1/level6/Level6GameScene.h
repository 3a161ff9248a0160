#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of level 6.
class Level6GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Level6GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Level6GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
