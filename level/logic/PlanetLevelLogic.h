#pragma once

#include "level/logic/LevelLogic.h"

/// The logic of every level played on a small planet, under radial gravity.
class PlanetLevelLogic : public LevelLogic
{
public:
	explicit PlanetLevelLogic(BaseLevelWorld* world);
	~PlanetLevelLogic() override = default;

	void setupLevel() override;
	void restoreDefaultControls() override;
	void setupGravity() override;
};
