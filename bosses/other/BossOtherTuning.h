#pragma once

/// Distances and attack cooldowns of one Other boss; they tighten with each phase. Each boss
/// keeps its own copy, taken from its phase, so a boss made later starts fresh.
struct BossOtherTuning
{
	/// The player at least this far away makes the boss vanish and reappear beside them.
	float teleportDistance = 18.0f;
	/// The sphere is cast only at a player farther than this.
	float sphereDistance = 7.0f;
	/// The dark wave is thrown only at a player this near or nearer.
	float darkWaveDistance = 6.0f;
	float sphereDelayMin = 25.0f;
	float sphereDelayMax = 40.0f;
	float darkWaveDelayMin = 25.0f;
	float darkWaveDelayMax = 35.0f;

	/// Values of phase 0, 1 or 2; any other phase gets those of phase 0.
	static BossOtherTuning forPhase(int phase);
};
