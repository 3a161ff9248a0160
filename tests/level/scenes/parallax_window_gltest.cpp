// The planets' depth as a player sees it: in a level of each chapter, while the hero walks, the far
// silhouettes slide round the planet at half the way's pace and the near growth over the rim a
// quarter faster, read back from pictures of the screen. Each layer's part of the picture is what
// hiding that layer changes; its travel is the turn round the planet's centre that best lays its
// part of the first picture onto its part of the second.
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/Node.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "objects/setpieces/Planet.h"
#include "content/WorldContent.h"
#include "support/FrameStepper.h"
#include "support/InputRecording.h"
#include "support/LevelOnScreen.h"
#include "support/LevelWindowTest.h"
#include "support/ScreenPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace parallaxwindowgltest
{
constexpr int kWidth = LevelWindowTest::kWidth;
constexpr int kHeight = LevelWindowTest::kHeight;
constexpr int kOpeningLimit = 90 * 60;
constexpr int kWalkFrames = 36;
// A pixel belongs to a layer's part when hiding the layer changes a channel by more than this.
constexpr int kChanged = 12;
// The turn is searched in steps of this many degrees, this far either way.
constexpr double kBin = 0.1;
constexpr double kFarthestTurn = 30.0;
// The scales the levels give their layers: the far one lags, the near one runs ahead.
constexpr double kFarScale = -0.5;
constexpr double kNearScale = 0.25;
constexpr double kPi = 3.14159265358979;

/// Degrees folded into (-180, 180].
double folded(double degrees)
{
	while (degrees > 180.0)
		degrees -= 360.0;
	while (degrees <= -180.0)
		degrees += 360.0;
	return degrees;
}

/// How many of a layer's pixels lie at each angle round the screen point (cx, cy), in bins of kBin.
std::vector<double> angularProfile(const ScreenPicture& shown, const ScreenPicture& hidden, double cx, double cy)
{
	std::vector<double> profile(static_cast<size_t>(360.0 / kBin), 0.0);
	for (int y = 0; y < shown.getHeight(); ++y)
		for (int x = 0; x < shown.getWidth(); ++x)
			if (shown.channelDifference(hidden, x, y) > kChanged)
			{
				const double angle = std::atan2(y - cy, x - cx) * 180.0 / kPi + 180.0;
				profile[static_cast<size_t>(angle / kBin) % profile.size()] += 1.0;
			}
	return profile;
}

/// The turn (degrees, counter-clockwise) that best lays profile `before` onto `after`.
double bestTurn(const std::vector<double>& before, const std::vector<double>& after)
{
	const int n = static_cast<int>(before.size());
	const int reach = static_cast<int>(kFarthestTurn / kBin);
	double best = -1.0;
	int bestShift = 0;
	for (int shift = -reach; shift <= reach; ++shift)
	{
		double sum = 0.0;
		for (int i = 0; i < n; ++i)
			sum += before[static_cast<size_t>(i)] * after[static_cast<size_t>(((i + shift) % n + n) % n)];
		if (sum > best)
		{
			best = sum;
			bestShift = shift;
		}
	}
	return bestShift * kBin;
}

TEST(ParallaxMeasures, ATurnedRingOfDotsIsFoundTurned)
{
	// Dots on a ring round (640, -400), then the same dots turned 4 degrees clockwise.
	const auto dots = [](double turn) {
		std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4, 0);
		for (int i = 0; i < 12; ++i)
		{
			const double a = (70.0 + 3.3 * i + (i % 3) * 0.7 + turn) * kPi / 180.0;
			const int px = static_cast<int>(640.0 + 900.0 * std::cos(a));
			const int py = static_cast<int>(-400.0 + 900.0 * std::sin(a));
			for (int y = py - 4; y <= py + 4; ++y)
				for (int x = px - 4; x <= px + 4; ++x)
					if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
						rgba[(static_cast<size_t>(y) * kWidth + x) * 4] = 200;
		}
		return ScreenPicture(kWidth, kHeight, std::move(rgba));
	};
	const ScreenPicture empty(kWidth, kHeight, std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight * 4, 0));
	const double turn = bestTurn(angularProfile(dots(0.0), empty, 640.0, -400.0),
	                             angularProfile(dots(-4.0), empty, 640.0, -400.0));
	EXPECT_NEAR(turn, -4.0, 0.15);
}

class ParallaxWindow : public LevelWindowTest
{
protected:
	/// What the screen shows at one moment: the whole picture, each layer's part, where the planet's
	/// centre is on the screen and which way the way faces there, and the camera's angle round it.
	struct Moment
	{
		std::vector<double> far;
		std::vector<double> near;
		double wayTurn = 0.0;
		double cameraAngle = 0.0;
		size_t farPixels = 0;
		size_t nearPixels = 0;
	};

	static size_t total(const std::vector<double>& profile)
	{
		double sum = 0.0;
		for (double v : profile)
			sum += v;
		return static_cast<size_t>(sum);
	}

	static engine::Node* planetNode(BaseLevelWorld* world)
	{
		WorldContent* content = world->getWorldContent();
		auto* planet = content ? dynamic_cast<Planet*>(content->findObjectByName("Planet")) : nullptr;
		return planet ? planet->getMainNode() : nullptr;
	}

	/// Hides every node under the root that neither is the kept one nor holds it; answers them.
	static std::vector<engine::Node*> hideAllBut(engine::Node* root, engine::Node* kept)
	{
		std::vector<engine::Node*> hidden;
		for (engine::Node* child : root->getChildren())
		{
			bool holds = false;
			for (engine::Node* up = kept; up && !holds; up = up->getParent())
				holds = up == child;
			if (child == kept)
				continue;
			if (holds)
			{
				const std::vector<engine::Node*> below = hideAllBut(child, kept);
				hidden.insert(hidden.end(), below.begin(), below.end());
			}
			else if (child->isVisible())
			{
				child->setVisible(false);
				hidden.push_back(child);
			}
		}
		return hidden;
	}

	Moment picture(LevelOnScreen& level)
	{
		Moment moment;
		BaseLevelWorld* world = level.getWorld();
		engine::Node* far = world->getLayer("ParallaxFar");
		engine::Node* near = world->getLayer("ParallaxNear");
		engine::Node* main = world->getLayer(LayerNames::kMainLayer);
		if (!far || !near || !main)
		{
			ADD_FAILURE() << "the level has no far or near parallax layer";
			return moment;
		}
		// The level's props and creatures stand in front of the layers and move with the way: left
		// drawn, a tall one passes for the layer's own turn. Only the planet is kept, whose rim
		// bounds what shows of each layer.
		const std::vector<engine::Node*> hidden = hideAllBut(main, planetNode(world));
		const ScreenPicture shown = level.draw(kWidth, kHeight);
		// The planet's centre and a point on its way, as the main layer puts them on the screen.
		const engine::Mat4 toScreen = main->getNodeToWorldTransform();
		const engine::Vec2 centre = toScreen.transformPoint(engine::Vec2(0.0f, 0.0f));
		const engine::Vec2 east = toScreen.transformPoint(engine::Vec2(100.0f, 0.0f));
		moment.wayTurn = std::atan2(east.y - centre.y, east.x - centre.x) * 180.0 / kPi;
		const engine::Vec2 camera = world->getCameraPosition();
		moment.cameraAngle = std::atan2(camera.y, camera.x) * 180.0 / kPi;
		far->setVisible(false);
		const ScreenPicture withoutFar = level.draw(kWidth, kHeight);
		far->setVisible(true);
		near->setVisible(false);
		const ScreenPicture withoutNear = level.draw(kWidth, kHeight);
		near->setVisible(true);
		moment.far = angularProfile(shown, withoutFar, centre.x, centre.y);
		moment.near = angularProfile(shown, withoutNear, centre.x, centre.y);
		for (engine::Node* node : hidden)
			node->setVisible(true);
		moment.farPixels = total(moment.far);
		moment.nearPixels = total(moment.near);
		return moment;
	}

	/// The level played until the hero is his own, pictured, walked right and pictured again: each
	/// layer must have turned round the planet by the way's turn plus its share of the camera's.
	void walkAndMeasure(const std::string& levelName)
	{
		LevelSceneInfo* row = findLevel(levelName);
		ASSERT_NE(row, nullptr) << levelName;
		LevelOnScreen level(_frames);
		std::string why;
		ASSERT_TRUE(level.start(row, &why)) << why;
		ASSERT_TRUE(level.playToControls(kOpeningLimit)) << levelName << ": the controls never came back";
		_frames.step(30);
		const Moment before = picture(level);
		InputRecording walk;
		walk.parse("0 down Right\n" + std::to_string(kWalkFrames) + " up Right");
		for (int frame = 0; frame <= kWalkFrames; ++frame)
		{
			walk.step();
			_frames.step();
		}
		const Moment after = picture(level);

		ASSERT_GT(before.farPixels, 2000u) << levelName << ": the far layer shows";
		ASSERT_GT(before.nearPixels, 2000u) << levelName << ": the near layer shows";
		const double camera = folded(after.cameraAngle - before.cameraAngle);
		const double way = folded(after.wayTurn - before.wayTurn);
		ASSERT_GT(std::fabs(camera), 3.0) << levelName << ": the walk moved the camera round the planet";
		const double far = bestTurn(before.far, after.far);
		const double near = bestTurn(before.near, after.near);
		// A child at angle a is drawn at a - k (camera - a): against the way it turns by -k times
		// the camera's turn.
		const double farWanted = way - kFarScale * camera;
		const double nearWanted = way - kNearScale * camera;
		std::printf("%s: camera %.2f, way %.2f, far %.2f (wanted %.2f), near %.2f (wanted %.2f)\n", levelName.c_str(),
		            camera, way, far, farWanted, near, nearWanted);
		const double tolerance = 0.15 * std::fabs(camera) + 2.0 * kBin;
		EXPECT_NEAR(far, farWanted, tolerance) << levelName << ": the far layer lags at its own rate";
		EXPECT_NEAR(near, nearWanted, tolerance) << levelName << ": the near layer runs ahead at its own rate";
		// And the three rates are told apart on the screen.
		EXPECT_GT(std::fabs(far - way), 0.3 * std::fabs(camera));
		EXPECT_GT(std::fabs(near - far), 0.5 * std::fabs(camera));
	}

};

TEST_F(ParallaxWindow, ChapterOneHillsLagAndItsGardenRunsAhead)
{
	walkAndMeasure("level3");
}

TEST_F(ParallaxWindow, ChapterTwoForestLagsAndItsFernsRunAhead)
{
	walkAndMeasure("level13");
}

TEST_F(ParallaxWindow, ChapterThreeRuinsLagAndItsStonesRunAhead)
{
	walkAndMeasure("level22");
}
} // namespace parallaxwindowgltest
