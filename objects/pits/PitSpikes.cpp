/*
 * Reports the object type, has the fixtures checked once the base init succeeds, and answers each
 * damage query with a new PitSpikesDamageInfo.
 */
#include "objects/pits/PitSpikes.h"

#include "objects/pits/PitSpikesDamageInfo.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/objects/ObjectType.h"

bool PitSpikes::init()
{
	if (!DefaultWorldObject::init())
		return false;
	AttackFixtureCheck::check(*this);
	return true;
}

int PitSpikes::getType()
{
	return ObjectType::PitSpikes;
}

DamageInfo* PitSpikes::getDamageInfo(DamageItem*)
{
	return new PitSpikesDamageInfo();
}
