#pragma once

#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

class BaseSound;
class WorldObject;

/// The deadly hit of a cave's big saw; names the saw that dealt it and the sound the player's
/// death starts.
class CaveBigSawDamageInfo final : public DamageInfo
{
public:
	CaveBigSawDamageInfo(WorldObject* from, BaseSound* sound) : saw(from), startSound(sound) { damage = 1.0f; }
	int getType() const override { return DamageType::CaveBigSawDamageInfo; }

	WorldObject* saw = nullptr;
	BaseSound* startSound = nullptr;
};
