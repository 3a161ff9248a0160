#pragma once

/// Where an act stands. Only sequences, spawns, condition and dialog acts move off NotStarted.
enum class ActState : int
{
	Running = 0,
	Finished = 1,
	NotStarted = 2,
};
