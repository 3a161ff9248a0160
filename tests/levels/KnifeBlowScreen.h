#pragma once

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/world/FrontLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

/// What a light knife blow and then a strong one on the ground show, watched frame by frame: the
/// darkest black veil before the strong blow and after it, and the frames the camera shook.
struct KnifeBlowScreen
{
	int lightVeil = 0;
	int strongVeil = 0;
	int shakenFrames = 0;
	int frame = 0;

	/// One frame of the level: the veil counts as the strong blow's from frame strongFrom on, and
	/// shakes count from frame shakeFrom on (after the opening).
	void watch(BaseLevelLogic& level, int shakeFrom, int strongFrom)
	{
		const int veil = level.getFrontLayer() ? level.getFrontLayer()->getBlackLayer()->getOpacity() : 0;
		int& darkest = frame++ < strongFrom ? lightVeil : strongVeil;
		darkest = std::max(darkest, veil);
		if (frame > shakeFrom && level.getCameraNode() && level.getCameraNode()->getNumberOfRunningActions() > 0)
			++shakenFrames;
	}

	/// The light blow's veil is a twentieth of black, the strong one's a fifth; both shake.
	void expectBothBlowsShown() const
	{
		EXPECT_GE(lightVeil, 8) << "the light blow did not darken the screen";
		EXPECT_LT(lightVeil, 20) << "the light blow darkened it as a strong one";
		EXPECT_GE(strongVeil, 45) << "the strong blow did not darken the screen";
		EXPECT_GT(shakenFrames, 0) << "no blow shook the screen";
	}
};
