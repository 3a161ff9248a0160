/*
 * Starts from the struct's defaults and overwrites them for phases 1 and 2, so each of those
 * branches must set all seven fields: one left out would silently keep its default.
 */
#include "bosses/other/BossOtherTuning.h"

BossOtherTuning BossOtherTuning::forPhase(int phase)
{
	BossOtherTuning tuning;
	if (phase == 1)
	{
		tuning.teleportDistance = 12.0f;
		tuning.sphereDistance = 6.0f;
		tuning.darkWaveDistance = 7.0f;
		tuning.sphereDelayMin = 13.0f;
		tuning.sphereDelayMax = 20.0f;
		tuning.darkWaveDelayMin = 30.0f;
		tuning.darkWaveDelayMax = 40.0f;
	}
	else if (phase == 2)
	{
		tuning.teleportDistance = 10.0f;
		tuning.sphereDistance = 4.5f;
		tuning.darkWaveDistance = 7.0f;
		tuning.sphereDelayMin = 10.0f;
		tuning.sphereDelayMax = 15.0f;
		tuning.darkWaveDelayMin = 25.0f;
		tuning.darkWaveDelayMax = 35.0f;
	}
	return tuning;
}
