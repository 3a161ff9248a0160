#pragma once

#include "objects/repairables/RepairableStructure.h"

/// A ruined pavilion: while the light mends it, its walls stand and its floor lets the player through.
class Level18Pavilion final : public RepairableStructure
{
public:
	Level18Pavilion();
	~Level18Pavilion() override = default;
	Level18Pavilion(const Level18Pavilion&) = delete;
	Level18Pavilion& operator=(const Level18Pavilion&) = delete;

	int getType() override;
};
