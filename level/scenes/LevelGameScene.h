#pragma once

#include "level/scenes/BaseGameScene.h"

/// The scene of a level row that has no scene class of its own yet.
class LevelGameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static LevelGameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit LevelGameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
