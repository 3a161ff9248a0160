#pragma once

#include "BossTestSupport.h"

#include "app/services/Logger.h"

#include <string>

namespace bosstest
{
constexpr float kFrame = 1.0f / 60.0f;

/// Steps the level and the skeleton together, frame by frame, as the game does.
inline void run(objecttest::Level& level, SkeletonAnimationBody* skeleton, float seconds)
{
	for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
	{
		level.steps(1);
		if (skeleton)
			skeleton->update(kFrame);
	}
}

/// Whether the process log holds the text.
inline bool logHas(const std::string& text)
{
	return Logger::getInstance()->getText().find(text) != std::string::npos;
}
} // namespace bosstest
