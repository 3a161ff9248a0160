// What a player sees once a level hands him the controls: every shipped level, played from its
// start as the game loads it, is pictured 5 s after the controls come back (or, where a waking blur
// outlasts that, once it has cleared), at 1280 x 720 through the level's screen effect. The picture must have no black void, the hero's outline must be sharp
// while he stands, and the strongest blur the levels ramp to must not show him twice. Each
// chapter's sky must be its own.
#include "engine/files/FileUtils.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "level/world/effects/ContentLayer.h"
#include "player/Player.h"
#include "support/FrameStepper.h"
#include "support/LevelOnScreen.h"
#include "support/LevelWindowTest.h"
#include "support/ScreenPicture.h"
#include "support/TestTempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace levelswindowgltest
{
constexpr int kWidth = LevelWindowTest::kWidth;
constexpr int kHeight = LevelWindowTest::kHeight;
// A black void: a block this big with no channel above this anywhere in it (a night sky keeps
// some blue; the resting grain lifts black by a few levels at most).
constexpr int kVoidSide = 64;
constexpr int kVoidDarkest = 10;
// The hero's outline at rest climbs within this many pixels; the resting blur is under one.
constexpr double kSharpWidth = 2.0;
// An edge worth judging: a smaller one-pixel step is lost in the grain.
constexpr int kLeastStep = 40;
// The strongest blur a level ramps to; its reach is 20 px, so a copy of its taps' pattern stands up
// to twice that from another. The strip round the hero the copies are looked for in, and how far
// the detail's autocorrelation must climb again to be a copy: the blur's own grain climbs by 0.11
// at most in the shipped levels, eight copies of the picture on the blur's rim by 0.17 or more.
constexpr float kStrongestBlur = 40.0f;
constexpr int kCopyLags = 40;
constexpr int kCopyStrip = 128;
constexpr int kCopyStripBreadth = 96;
constexpr size_t kCopyFirstLag = 2;
constexpr double kPeakTolerance = 0.14;
// The opening may run this long before the controls must be back, in frames at 60 Hz.
constexpr int kOpeningLimit = 90 * 60;
constexpr int kAfterControls = 5 * 60;

/// What each check found wrong, by its name: "void", "sharp", "copies" (or "controls" when the
/// level never gave them back).
using Faults = std::map<std::string, std::string>;

/// Checks that fail today, by level and check, each with what the picture shows. A check listed
/// here that passes fails the test: take it off the list.
const std::map<std::string, std::map<std::string, std::string>> kNotRightYet = {
	{"levelAuthors",
	 {{"copies", "no hero stands there: the box measured holds the title's lettering, drawn over the screen "
	             "effect and so sharp at any blur, whose strokes repeat along the line"}}},
};

/// Each chapter has a sky of its own: the top of the screen, 5 s after the controls come back,
/// differs from chapter to chapter by at least this much (the three channels' differences summed,
/// between the chapters' median colours). Levels whose sky the script tints (the painter's) or
/// that are set at night keep a sky of their own, and the credits belong to no chapter.
constexpr double kChapterSkyApart = 60.0;
constexpr int kSkyRows = 48;
const std::set<std::string> kOwnSky = {"level13", "level14", "level23", "level19", "levelAuthors"};

/// Levels whose waking picture clears only well after they give the controls: they are pictured
/// once it has cleared, in frames from their start. The wards hand the controls over at once, but
/// their waking blur starts falling a second in and takes 6.5 s more to reach rest; half a second
/// more lets its last frame be drawn.
constexpr int kWardWakingClears = 8 * 60;
const std::map<std::string, int> kWakingPictureClears = {
	{"Hospital 1", kWardWakingClears},
	{"Hospital 2", kWardWakingClears},
};

/// Where the hero stands on the screen: his picture's box in the screen's pixels.
engine::Rect heroOnScreen(Player* hero)
{
	engine::Node* node = hero ? hero->getMainNode() : nullptr;
	if (!node)
		return engine::Rect();
	engine::Rect box = node->getBoundingBox();
	const engine::Mat4 toWorld = node->getParent() ? node->getParent()->getNodeToWorldTransform() : engine::Mat4();
	if (box.size.width < 4.0f || box.size.height < 4.0f)
		box = engine::Rect(node->getPosition().x - 40.0f, node->getPosition().y, 80.0f, 120.0f);
	float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
	for (const engine::Vec2& corner : {engine::Vec2(box.getMinX(), box.getMinY()), engine::Vec2(box.getMaxX(), box.getMinY()),
	                                   engine::Vec2(box.getMinX(), box.getMaxY()), engine::Vec2(box.getMaxX(), box.getMaxY())})
	{
		const engine::Vec2 at = toWorld.transformPoint(corner);
		left = std::min(left, at.x);
		right = std::max(right, at.x);
		bottom = std::min(bottom, at.y);
		top = std::max(top, at.y);
	}
	return engine::Rect(left, bottom, right - left, top - bottom);
}

/// The steepest edge round the hero's box (across x or y) and how many pixels it spans; a step
/// under kLeastStep when the box shows none.
struct Edge
{
	int x = 0;
	int y = 0;
	bool alongX = true;
	int step = 0;
	double width = 0.0;
	bool isSharp() const { return step >= kLeastStep && width <= kSharpWidth; }
};

Edge steepestEdge(const ScreenPicture& picture, const engine::Rect& hero)
{
	Edge best;
	const int x0 = std::max(6, static_cast<int>(hero.getMinX()) - 6);
	const int x1 = std::min(picture.getWidth() - 7, static_cast<int>(hero.getMaxX()) + 6);
	const int y0 = std::max(6, static_cast<int>(hero.getMinY()) - 6);
	const int y1 = std::min(picture.getHeight() - 7, static_cast<int>(hero.getMaxY()) + 6);
	for (int y = y0; y <= y1; ++y)
		for (int x = x0; x <= x1; ++x)
			for (bool alongX : {true, false})
			{
				int step = 0;
				const double width = picture.edgeWidth(x, y, alongX, &step);
				if (step > best.step)
					best = Edge{x, y, alongX, step, width};
			}
	return best;
}

/// Where the strongest blur shows the picture round (cx, cy) again at an offset along x (or y):
/// a secondary peak of its detail's autocorrelation that the picture at rest does not have. The
/// first lags are left out: the blur's taps turn from pixel to pixel, and that grain of its own
/// pulls the detail's first two lags down. 0 when there is none.
int copyLag(const ScreenPicture& rest, const ScreenPicture& blurred, int cx, int cy, bool alongX)
{
	return ScreenPicture::secondaryPeakLag(
	    blurred.detailAutocorrelation(cx, cy, alongX, kCopyLags, kCopyStrip, kCopyStripBreadth), kPeakTolerance,
	    rest.detailAutocorrelation(cx, cy, alongX, kCopyLags, kCopyStrip, kCopyStripBreadth), kCopyFirstLag);
}

/// The checks of the picture at rest and the one at the strongest blur.
Faults judge(const ScreenPicture& rest, const ScreenPicture& blurred, const engine::Rect& hero)
{
	Faults faults;
	int x = 0;
	int y = 0;
	if (rest.findDarkBlock(kVoidSide, kVoidDarkest, &x, &y))
		faults["void"] = "a black block at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
	const bool inView = hero.size.width > 0.0f && hero.getMaxX() > 0.0f && hero.getMinX() < kWidth &&
	                    hero.getMaxY() > 0.0f && hero.getMinY() < kHeight;
	if (!inView)
	{
		faults["sharp"] = "the hero is not in the picture";
		faults["copies"] = "the hero is not in the picture";
		return faults;
	}
	const Edge edge = steepestEdge(rest, hero);
	if (edge.step < kLeastStep)
		faults["sharp"] = "no edge round the hero (steepest step " + std::to_string(edge.step) + ")";
	else if (edge.width > kSharpWidth)
	{
		std::string profile;
		for (int offset = -5; offset <= 6; ++offset)
			profile += " " + std::to_string(edge.alongX ? rest.luma(edge.x + offset, edge.y) : rest.luma(edge.x, edge.y + offset));
		char width[16];
		std::snprintf(width, sizeof(width), "%.1f", edge.width);
		faults["sharp"] = "the steepest edge, at (" + std::to_string(edge.x) + ", " + std::to_string(edge.y) + ") along " +
		                  (edge.alongX ? "x" : "y") + ", spans " + width + " px:" + profile;
	}
	const int cx = static_cast<int>(hero.getMidX());
	const int cy = static_cast<int>(hero.getMidY());
	for (bool alongX : {true, false})
	{
		const int lag = copyLag(rest, blurred, cx, cy, alongX);
		if (lag > 0)
			faults["copies"] += std::string(faults["copies"].empty() ? "" : "; ") + "a secondary peak at " +
			                    std::to_string(lag) + " px along " + (alongX ? "x" : "y");
	}
	return faults;
}

/// QUILLMOOR_SAVE_SHOTS: the pictures are kept as PNGs, in the folder it names or else in the
/// test's temporary folder (the log says where).
std::string shotsFolder()
{
	const char* wanted = std::getenv("QUILLMOOR_SAVE_SHOTS");
	if (!wanted || !*wanted)
		return std::string();
	struct stat info;
	if (::stat(wanted, &info) == 0 && S_ISDIR(info.st_mode))
		return wanted;
	static const std::string folder = makeTestTempFolder("quillmoor-levelshots");
	return folder;
}

ScreenPicture uniform(uint8_t r, uint8_t g, uint8_t b)
{
	std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4, 255);
	for (size_t i = 0; i < rgba.size(); i += 4)
	{
		rgba[i] = r;
		rgba[i + 1] = g;
		rgba[i + 2] = b;
	}
	return ScreenPicture(kWidth, kHeight, std::move(rgba));
}

/// A picture of grey value `shade(x, y)` all over.
template <typename Shade>
ScreenPicture shaded(Shade shade)
{
	std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4, 255);
	for (int y = 0; y < kHeight; ++y)
		for (int x = 0; x < kWidth; ++x)
		{
			uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
			p[0] = p[1] = p[2] = static_cast<uint8_t>(std::clamp(shade(x, y), 0, 255));
		}
	return ScreenPicture(kWidth, kHeight, std::move(rgba));
}

// The measures themselves, on pictures made to fail and to pass.
TEST(LevelWindowMeasures, ABlackFrameIsAVoidAndANightSkyIsNot)
{
	EXPECT_TRUE(uniform(0, 0, 0).findDarkBlock(kVoidSide, kVoidDarkest, nullptr, nullptr));
	// Black with the resting grain on it.
	EXPECT_TRUE(shaded([](int x, int y) { return (x * 7 + y * 13) % 7; }).findDarkBlock(kVoidSide, kVoidDarkest, nullptr, nullptr));
	EXPECT_FALSE(uniform(10, 14, 38).findDarkBlock(kVoidSide, kVoidDarkest, nullptr, nullptr)) << "a dark night sky";
	// A void smaller than a block is a shadow, one of a block's size is not.
	const auto hole = [](int side) {
		return shaded([side](int x, int y) { return x >= 300 && x < 300 + side && y >= 200 && y < 200 + side ? 0 : 90; });
	};
	EXPECT_FALSE(hole(kVoidSide - 10).findDarkBlock(kVoidSide, kVoidDarkest, nullptr, nullptr));
	EXPECT_TRUE(hole(kVoidSide * 3 / 2).findDarkBlock(kVoidSide, kVoidDarkest, nullptr, nullptr));
	const Faults faults = judge(uniform(0, 0, 0), uniform(0, 0, 0), engine::Rect(600, 300, 80, 120));
	EXPECT_EQ(faults.count("void"), 1u);
}

TEST(LevelWindowMeasures, AHardStepIsSharpAndARampIsNot)
{
	const struct
	{
		int ramp;
		bool sharp;
	} cases[] = {{0, true}, {1, true}, {2, true}, {4, false}, {6, false}, {20, false}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.ramp);
		// A bright figure at x 640 on a dark ground, its edge climbing over `ramp` px.
		const ScreenPicture picture = shaded([&c](int x, int) {
			if (c.ramp == 0)
				return x < 640 ? 30 : 220;
			return 30 + 190 * std::clamp(x - 640, 0, c.ramp) / c.ramp;
		});
		const Edge edge = steepestEdge(picture, engine::Rect(600, 300, 80, 120));
		EXPECT_EQ(edge.isSharp(), c.sharp) << edge.step << " a pixel over " << edge.width << " px";
	}
	// A dark outline between the ground and a bright fill is a feature, not a blur.
	const ScreenPicture outlined = shaded([](int x, int) { return x < 640 ? 40 : x < 642 ? 10 : 230; });
	EXPECT_TRUE(steepestEdge(outlined, engine::Rect(600, 300, 80, 120)).isSharp());
}

TEST(LevelWindowMeasures, AnOffsetCopyIsASecondaryPeak)
{
	// A figure alone, and with a fainter copy of itself 24 px to the right.
	const auto figure = [](int x, int y) {
		const int dx = x - 640;
		const int dy = y - 360;
		return std::max(0, 200 - 2 * (dx * dx + dy * dy));
	};
	const ScreenPicture alone = shaded([&](int x, int y) { return 40 + figure(x, y) / 2; });
	const ScreenPicture doubled = shaded([&](int x, int y) { return 40 + figure(x, y) / 2 + figure(x - 24, y) / 3; });
	for (bool alongX : {true, false})
		EXPECT_EQ(copyLag(alone, alone, 640, 360, alongX), 0) << (alongX ? "along x" : "along y");
	const int lag = copyLag(alone, doubled, 640, 360, true);
	EXPECT_GT(lag, 12);
	EXPECT_LE(lag, 26);
	EXPECT_EQ(copyLag(alone, doubled, 640, 360, false), 0) << "the copy is beside the figure, not above it";
	// A row of studs 30 px apart, there at rest too, is the picture's own.
	const ScreenPicture studs = shaded([&](int x, int y) { return 40 + figure(x, y) / 2 + 60 * ((x / 15) % 2); });
	EXPECT_GT(ScreenPicture::secondaryPeakLag(studs.detailAutocorrelation(640, 360, true, kCopyLags), kPeakTolerance,
	                                          std::vector<double>(), kCopyFirstLag),
	          0);
	EXPECT_EQ(copyLag(studs, studs, 640, 360, true), 0);
}

/// Every shipped level, loaded and played from its start as the game does, in one window.
class LevelsWindow : public LevelWindowTest
{
protected:
	/// The level played from its start until the controls come back and 5 s more, pictured at rest
	/// and at the strongest blur; what the checks found wrong.
	Faults playAndJudge(LevelSceneInfo* row)
	{
		Faults faults;
		const std::string name = row->getLevelInfo()->getName();
		LevelOnScreen level(_frames);
		std::string why;
		if (!level.start(row, &why))
		{
			ADD_FAILURE() << why;
			return faults;
		}
		BaseLevelWorld* world = level.getWorld();
		BaseLevelLogic* logic = level.getLogic();
		if (!world->getContentLayer() || !world->getShaderEffectHelper())
		{
			ADD_FAILURE() << name << " was not built with its screen effect";
			return faults;
		}
		int frame = 0;
		if (!level.playToControls(kOpeningLimit, &frame))
		{
			faults["controls"] = "the controls did not come back within " + std::to_string(kOpeningLimit / 60) + " s";
			return faults;
		}
		const auto waking = kWakingPictureClears.find(name);
		const int clears = waking == kWakingPictureClears.end() ? 0 : waking->second - frame;
		_frames.step(std::max(kAfterControls, clears));
		ContentLayer* layer = world->getContentLayer();
		layer->setEffectsEnabled(true);
		const ScreenPicture rest = level.draw(kWidth, kHeight);
		CommonShaderEffectHelper* effect = world->getShaderEffectHelper();
		const float blur = effect->getValue(CommonShaderEffectHelper::Parameter::Blur);
		std::printf("%s: the controls came back after %.1f s; pictured at blur %.1f\n", name.c_str(), frame / 60.0, blur);
		effect->setValue(CommonShaderEffectHelper::Parameter::Blur, kStrongestBlur);
		// Without the film grain, whose per-pixel noise would only blur the measure of copies.
		const float grain = effect->getValue(CommonShaderEffectHelper::Parameter::Noise);
		effect->setValue(CommonShaderEffectHelper::Parameter::Noise, 0.0f);
		layer->update(0.0f);
		const ScreenPicture blurred = level.draw(kWidth, kHeight);
		effect->setValue(CommonShaderEffectHelper::Parameter::Blur, blur);
		effect->setValue(CommonShaderEffectHelper::Parameter::Noise, grain);
		const std::string shots = shotsFolder();
		if (!shots.empty())
		{
			rest.savePng(shots + "/" + name + ".png");
			blurred.savePng(shots + "/" + name + "_blur40.png");
			std::printf("%s: pictures in %s\n", name.c_str(), shots.c_str());
		}
		if (name.rfind("leve", 0) == 0 && !kOwnSky.count(name))
			_skies[row->getLevelInfo()->getChapter()].push_back(rest.meanColour(kHeight - kSkyRows, kSkyRows));
		return judge(rest, blurred, heroOnScreen(logic->getPlayer()));
	}

	/// The median of each channel over a chapter's levels.
	static std::array<double, 3> median(std::vector<std::array<double, 3>> colours)
	{
		std::array<double, 3> middle = {0.0, 0.0, 0.0};
		for (size_t c = 0; c < 3 && !colours.empty(); ++c)
		{
			std::sort(colours.begin(), colours.end(), [c](const auto& a, const auto& b) { return a[c] < b[c]; });
			middle[c] = colours[colours.size() / 2][c];
		}
		return middle;
	}

	/// The top of the screen of each chapter's levels, by chapter.
	std::map<int, std::vector<std::array<double, 3>>> _skies;
};

TEST_F(LevelsWindow, FiveSecondsAfterTheControlsComeBackThePictureIsWhole)
{
	std::set<std::string> seen;
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		if (!row || !row->getLevelInfo() ||
		    !engine::FileUtils::getInstance()->isFileExist(row->getLevelInfo()->getWorldPath()))
			continue;
		const std::string name = row->getLevelInfo()->getName();
		SCOPED_TRACE(name);
		seen.insert(name);
		const Faults faults = playAndJudge(row);
		const auto known = kNotRightYet.find(name);
		for (const auto& [check, what] : faults)
		{
			const bool listed = known != kNotRightYet.end() && known->second.count(check);
			std::printf("%s: %s: %s%s\n", name.c_str(), check.c_str(), what.c_str(), listed ? " (listed)" : "");
			EXPECT_TRUE(listed) << name << " fails the " << check << " check: " << what;
		}
		if (known == kNotRightYet.end())
			continue;
		for (const auto& [check, why] : known->second)
			EXPECT_TRUE(faults.count(check)) << name << " passes the " << check << " check now (" << why
			                                 << "): take it off the list";
	}
	EXPECT_GE(seen.size(), 25u) << "every shipped level is pictured";
	ASSERT_EQ(_skies.size(), 4u) << "the levels of four chapters are pictured";
	for (auto a = _skies.begin(); a != _skies.end(); ++a)
		for (auto b = std::next(a); b != _skies.end(); ++b)
		{
			const std::array<double, 3> one = median(a->second);
			const std::array<double, 3> other = median(b->second);
			const double apart = std::abs(one[0] - other[0]) + std::abs(one[1] - other[1]) + std::abs(one[2] - other[2]);
			std::printf("chapters %d and %d: skies %.0f apart\n", a->first, b->first, apart);
			EXPECT_GE(apart, kChapterSkyApart) << "chapters " << a->first << " and " << b->first << " share a sky";
		}
	for (const auto& [level, checks] : kNotRightYet)
		EXPECT_TRUE(seen.count(level)) << level << " is listed but no longer shipped";
}
} // namespace levelswindowgltest
