#pragma once

#include "objects/saws/SawMotors.h"
#include "support/FrameStepper.h"

#include <box2d/b2_prismatic_joint.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace sawswing
{
/// What a saw did while the level ran untouched: the most turns it made within any one second,
/// and the turns made away from both ends of its slide.
struct SawSwing
{
	int mostTurnsInASecond = 0;
	int turns = 0;
	std::vector<std::string> turnsShortOfAnEnd;
};

/// Steps the frames for the seconds and watches each saw's way (sliding down or up) change.
inline std::vector<SawSwing> watchSawsSwing(FrameStepper& frames, const std::vector<SawMotors*>& saws, float seconds)
{
	std::vector<SawSwing> swings(saws.size());
	std::vector<int> ways;
	std::vector<std::deque<float>> recent(saws.size());
	for (SawMotors* saw : saws)
		ways.push_back(saw->getState());
	const int steps = static_cast<int>(seconds / frames.getDt()) + 1;
	for (int step = 1; step <= steps; ++step)
	{
		frames.step();
		const float now = static_cast<float>(step) * frames.getDt();
		for (size_t i = 0; i < saws.size(); ++i)
		{
			const int way = saws[i]->getState();
			if (way == ways[i])
				continue;
			ways[i] = way;
			SawSwing& swing = swings[i];
			++swing.turns;
			recent[i].push_back(now);
			while (now - recent[i].front() > 1.0f)
				recent[i].pop_front();
			swing.mostTurnsInASecond = std::max(swing.mostTurnsInASecond, static_cast<int>(recent[i].size()));
			const b2PrismaticJoint* slide = saws[i]->getSlideJoint();
			if (slide && (way == 1 || way == 2))
			{
				// Turned down means it reached the upper end, turned up the lower one; it may
				// have run back a frame's worth since.
				const float end = way == 1 ? slide->GetUpperLimit() : slide->GetLowerLimit();
				const float at = slide->GetJointTranslation();
				if (std::abs(at - end) > saws[i]->getSlideSpeed() * frames.getDt() + 0.01f)
					swing.turnsShortOfAnEnd.push_back(std::to_string(at) + " m against " + std::to_string(end) +
					                                  " m at " + std::to_string(now) + " s");
			}
		}
	}
	return swings;
}

/// Each saw ran its slide end to end: it turned often enough to be running, never more than
/// three times in a second, and only at an end.
inline void expectRunEndToEnd(const std::vector<SawSwing>& swings)
{
	for (size_t i = 0; i < swings.size(); ++i)
	{
		EXPECT_GE(swings[i].turns, 6) << "saw " << i << " hardly runs";
		EXPECT_LE(swings[i].mostTurnsInASecond, 3) << "saw " << i;
		EXPECT_TRUE(swings[i].turnsShortOfAnEnd.empty())
			<< "saw " << i << " turned at " << swings[i].turnsShortOfAnEnd.front();
	}
}
} // namespace sawswing
