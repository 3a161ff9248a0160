#pragma once

#include "objects/repairables/RepairableStructure.h"

#include <functional>

/// A ruined house: while the light mends it, its floor holds and its walls let the player through.
class Level18HouseFloor final : public RepairableStructure
{
public:
	Level18HouseFloor();
	~Level18HouseFloor() override = default;
	Level18HouseFloor(const Level18HouseFloor&) = delete;
	Level18HouseFloor& operator=(const Level18HouseFloor&) = delete;

	int getType() override;

	std::function<void()> onBreaking;
	std::function<void()> onRepaired;

protected:
	void onRepairedEvent() override;
	void onBreakingEvent() override;
	// A load first lets the sound play out.
	void beforeLoadStopsSound() override;
};
