#include "objects/pits/PitSpikes.h"

#include "objects/pits/PitSpikesDamageInfo.h"
#include "world/objects/ObjectType.h"

int PitSpikes::getType()
{
	return ObjectType::PitSpikes;
}

DamageInfo* PitSpikes::getDamageInfo(DamageItem*)
{
	return new PitSpikesDamageInfo();
}
