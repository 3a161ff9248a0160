#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of the second hospital.
class Hospital2GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Hospital2GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Hospital2GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
