#pragma once

#include "world/damage/DamageInfo.h"

class CorpseWall;

/// The corpse wall's deadly touch; the player's death follows the wall it names.
class CorpseWallDamageInfo final : public DamageInfo
{
public:
	explicit CorpseWallDamageInfo(CorpseWall* source) : wall(source) { damage = 1.0f; }
	int getType() const override;

	CorpseWall* wall;
};
