#pragma once

#include "level/logic/LevelLogic.h"

/// The logic of the hospital levels, under ordinary downward gravity.
class PlatformerLevelLogic : public LevelLogic
{
public:
	explicit PlatformerLevelLogic(BaseLevelWorld* world);
	~PlatformerLevelLogic() override = default;

	void restoreDefaultControls() override;
	void setupGravity() override;
};
