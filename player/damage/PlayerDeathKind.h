#pragma once

/// Which death the damage picked for the player; the death state plays it out.
enum class PlayerDeathKind : int
{
	Simple = 0,
	Squashed = 1,
	Boom = 2,
	LyingBackward = 3,
	LyingForward = 4,
	Spikes = 5,
	EatenByMoon = 6,
	CorpseWall = 7,
	DarkWaveAshes = 8,
	LarvaBite = 9,
	Thrown = 10,
	TouchingPrincess = 11,
	DogDash = 12,
	DeadlyCeiling = 13,
	LandingHard = 14,
	BossPrincessGrab = 15,
};
