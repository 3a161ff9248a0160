// The night sky and the bright lights as a player sees them, in a level of each chapter: a light's
// lens flare shows its glare on the light and rings along the line to the flare's centre, the
// night levels show stars round the planet, drawn through the star shader, and chapter 2's mist
// drifts. Each is found on the screen as what hiding it changes.
#include "content/WorldContent.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/EffectsLayer.h"
#include "level/world/LayerNames.h"
#include "objects/scenery/StarsShaderObject.h"
#include "view/effects/DustShaderObject.h"
#include "support/LevelOnScreen.h"
#include "support/LevelWindowTest.h"
#include "support/ScreenPicture.h"
#include "view/lights/LensFlareEffecHelper.h"
#include "view/lights/LightSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace lightswindowgltest
{
constexpr int kOpeningLimit = 90 * 60;
// A pixel is part of what was hidden when a channel changes by more than this.
constexpr int kChanged = 12;

/// How many pixels differ between two pictures.
int changedPixels(const ScreenPicture& a, const ScreenPicture& b)
{
	int pixels = 0;
	for (int y = 0; y < a.getHeight(); ++y)
		for (int x = 0; x < a.getWidth(); ++x)
			if (a.channelDifference(b, x, y) > kChanged)
				++pixels;
	return pixels;
}

/// Whether a pixel differs within `reach` px of (x, y).
bool changedNear(const ScreenPicture& a, const ScreenPicture& b, float x, float y, int reach)
{
	for (int py = static_cast<int>(y) - reach; py <= static_cast<int>(y) + reach; ++py)
		for (int px = static_cast<int>(x) - reach; px <= static_cast<int>(x) + reach; ++px)
			if (a.channelDifference(b, px, py) > kChanged)
				return true;
	return false;
}

class LightsWindow : public LevelWindowTest
{
protected:
	/// The level played until the hero is his own, and a second on.
	void open(LevelOnScreen& level, const std::string& name)
	{
		LevelSceneInfo* row = findLevel(name);
		ASSERT_NE(row, nullptr) << name;
		std::string why;
		ASSERT_TRUE(level.start(row, &why)) << why;
		ASSERT_TRUE(level.playToControls(kOpeningLimit)) << name << ": the controls never came back";
		_frames.step(60);
	}

	/// Every light's flare is pictured, and pictured again with its rings hidden: the rings must
	/// cover a good patch of the screen, the glare among them on a light.
	void expectLensFlare(const std::string& name)
	{
		LevelOnScreen level(_frames);
		open(level, name);
		if (HasFatalFailure())
			return;
		BaseLevelWorld* world = level.getWorld();
		std::vector<LensFlareEffecHelper*> flares;
		for (const std::unique_ptr<EffectHelper>& helper : world->getEffectsLayer()->getEffectHelpers())
			if (auto* flare = dynamic_cast<LensFlareEffecHelper*>(helper.get()))
				flares.push_back(flare);
		ASSERT_FALSE(flares.empty()) << name << " wires no lens flare";
		std::vector<engine::Vec2> lights;
		engine::Node* main = world->getLayer(LayerNames::kMainLayer);
		for (WorldObject* object : world->getWorldContent()->findObjectsByType("LightSource"))
			if (auto* light = dynamic_cast<LightSource*>(object))
				lights.push_back(light->getLightPosition());
		for (WorldObject* object : world->getWorldContent()->findObjectsByType("LanternLight"))
			if (auto* light = dynamic_cast<LightSource*>(object))
				lights.push_back(light->getLightPosition());
		ASSERT_NE(main, nullptr);
		const ScreenPicture shown = level.draw(kWidth, kHeight);
		for (LensFlareEffecHelper* flare : flares)
			flare->setLensesVisible(false);
		const ScreenPicture hidden = level.draw(kWidth, kHeight);
		const int pixels = changedPixels(shown, hidden);
		bool onALight = false;
		for (const engine::Vec2& at : lights)
			onALight = onALight || changedNear(shown, hidden, at.x, at.y, 12);
		EXPECT_GT(pixels, 3000) << name << ": the rings show";
		EXPECT_TRUE(onALight) << name << ": the glare sits on a light";
	}

	/// The stars pictured, and pictured again without them: they must show, through the shader.
	void expectStars(const std::string& name)
	{
		LevelOnScreen level(_frames);
		open(level, name);
		if (HasFatalFailure())
			return;
		std::vector<WorldObject*> found = level.getWorld()->getWorldContent()->findObjectsByType("StarsShaderObject");
		ASSERT_EQ(found.size(), 1u) << name << " has one star background";
		auto* stars = dynamic_cast<StarsShaderObject*>(found.front());
		ASSERT_NE(stars, nullptr);
		ASSERT_NE(stars->getStarsSprite(), nullptr) << name << ": the stars have their picture";
		EXPECT_NE(stars->getEffect(), nullptr) << name << ": the stars are drawn through their shader";
		const ScreenPicture shown = level.draw(kWidth, kHeight);
		stars->getStarsSprite()->setVisible(false);
		const ScreenPicture hidden = level.draw(kWidth, kHeight);
		EXPECT_GT(changedPixels(shown, hidden), 300) << name << ": the stars show";
	}

	/// The mist pictured twice three seconds apart, each time with and without it: it must show,
	/// through the dust shader, and its wisps must have moved (a still mist changes under a fiftieth of
	/// its pixels in that time, with the level's own small motions).
	void expectDriftingMist(const std::string& name)
	{
		LevelOnScreen level(_frames);
		open(level, name);
		if (HasFatalFailure())
			return;
		std::vector<WorldObject*> found = level.getWorld()->getWorldContent()->findObjectsByType("DustShaderObject");
		ASSERT_FALSE(found.empty()) << name << " has mist";
		auto* mist = dynamic_cast<DustShaderObject*>(found.front());
		ASSERT_NE(mist, nullptr);
		ASSERT_NE(mist->getDustSprite(), nullptr) << name << ": the mist has its picture";
		EXPECT_NE(mist->getDustEffect(), nullptr) << name << ": drawn through the dust shader";
		const auto pictured = [&](ScreenPicture& shown, ScreenPicture& hidden) {
			shown = level.draw(kWidth, kHeight);
			mist->getDustSprite()->setVisible(false);
			hidden = level.draw(kWidth, kHeight);
			mist->getDustSprite()->setVisible(true);
		};
		ScreenPicture before, beforeHidden, after, afterHidden;
		pictured(before, beforeHidden);
		_frames.step(180);
		pictured(after, afterHidden);
		int shown = 0;
		int moved = 0;
		for (int y = 0; y < kHeight; ++y)
			for (int x = 0; x < kWidth; ++x)
			{
				const int then = before.channelDifference(beforeHidden, x, y);
				const int now = after.channelDifference(afterHidden, x, y);
				if (then <= kChanged && now <= kChanged)
					continue;
				++shown;
				if (std::abs(then - now) > kChanged)
					++moved;
			}
		EXPECT_GT(shown, 2000) << name << ": the mist shows";
		EXPECT_GT(moved, shown / 20) << name << ": its wisps drift (" << moved << " of " << shown << " changed)";
	}
};

TEST_F(LightsWindow, ChapterTwoMistDrifts)
{
	expectDriftingMist("level15");
}

TEST_F(LightsWindow, ChapterOneCheckpointLampFlares)
{
	expectLensFlare("level7");
}

TEST_F(LightsWindow, ChapterTwoCandlesFlare)
{
	expectLensFlare("level16");
}

TEST_F(LightsWindow, ChapterThreeCheckpointLampFlares)
{
	expectLensFlare("level19");
}

TEST_F(LightsWindow, ChapterOneMoonNightHasStars)
{
	expectStars("level7");
}

TEST_F(LightsWindow, ChapterTwoLarvaNightHasStars)
{
	expectStars("level16");
}

TEST_F(LightsWindow, ChapterThreeNightHasStars)
{
	expectStars("level19");
}
} // namespace lightswindowgltest
