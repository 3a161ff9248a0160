#pragma once

#include "engine/base/RandomHelper.h"

/// The fights' draws from the game's shared engine, so a seeded run repeats exactly.
namespace BossRandom
{
/// Uniform in [0, 1): one raw 32-bit draw scaled by 2^-32.
inline float unit()
{
	return static_cast<float>(static_cast<double>(engine::RandomHelper::getEngine()()) / 4294967296.0);
}

/// Uniform integer in [min, max].
inline int between(int min, int max)
{
	return engine::RandomHelper::random_int<int>(min, max);
}
} // namespace BossRandom
