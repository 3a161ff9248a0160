#pragma once

#include "level/scenes/BaseGameScene.h"

// The running scene of the first hospital.
class Hospital1GameScene final : public BaseGameScene
{
public:
	/// Autoreleased; the world (which may be null) becomes its child.
	static Hospital1GameScene* create(BaseLevelWorld* world);

	void addWorld() override;

private:
	explicit Hospital1GameScene(BaseLevelWorld* world) : BaseGameScene(world) {}
};
