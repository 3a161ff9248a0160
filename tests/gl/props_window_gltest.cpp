// A look at the props that stand, hang or fly over the way: each level is played from its start to
// the controls, then its view is put over each prop's place, upright there at the zoom the hero's
// camera has, and pictured. Whether a prop reads as standing on something is a judgement by eye,
// so this only makes the pictures (QUILLMOOR_SAVE_SHOTS=<folder>); the scene check
// (tests/content/props_supported_test.cpp) holds what can be measured.
#include "app/helpers/GeometryHelpers.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/effects/ContentLayer.h"
#include "support/LevelOnScreen.h"
#include "support/LevelWindowTest.h"
#include "support/ScreenPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace propswindowgltest
{
/// A place to look at: the polar angle round the planet and the height over the ground the view
/// is centred on, in metres.
struct Place
{
	const char* what;
	float polar;
	float lift;
};

struct LevelPlaces
{
	const char* level;
	float radius;
	std::vector<Place> places;
};

const std::vector<LevelPlaces> kPlaces = {
	{"level4", 16.0f, {{"catcher", 66.0f, 1.5f}, {"barrier_logs", 58.0f, 1.5f}, {"doors", 134.0f, 2.0f},
	                   {"lamp", 60.5f, 2.5f}, {"checkpoint", 87.0f, 1.0f}}},
	{"level6", 16.0f, {{"elevator", 100.5f, 2.0f}, {"ledge", 104.0f, 5.0f}, {"platform", 124.0f, 6.5f},
	                   {"lanterns", 63.0f, 2.0f}}},
	{"level12", 20.0f, {{"bones", 90.0f, 4.5f}, {"planks", 82.0f, 3.0f}, {"trap", 64.0f, 3.0f},
	                    {"bricks", 46.0f, 2.5f}, {"saws", 26.0f, 2.5f}}},
	{"level19", 18.0f, {{"doors", 81.0f, 2.5f}, {"ceiling", 69.0f, 3.0f}, {"inner_door", 62.0f, 2.5f},
	                    {"ledge", 47.0f, 2.5f}, {"pile_block", 11.0f, 3.0f}, {"falling_pile", 103.0f, 2.0f}}},
	{"level17", 16.0f, {{"home", 170.0f, 2.5f}}},
	{"level22", 16.0f, {{"bridge", 96.5f, 1.5f}, {"island", 67.0f, 4.0f}, {"saws", 50.0f, 3.0f},
	                    {"fly_island", 110.0f, 2.5f}, {"winch", 67.0f, 7.0f}, {"plateau", 18.0f, 5.0f}}},
	{"level23", 20.0f, {{"painter", 81.0f, 1.5f}, {"crates", 60.0f, 3.0f}}},
	{"level24", 18.0f, {{"ledge_spider", 73.0f, 2.5f}}},
};

/// Where the pictures go: the folder QUILLMOOR_SAVE_SHOTS names, or nowhere.
std::string propShotsFolder()
{
	const char* wanted = std::getenv("QUILLMOOR_SAVE_SHOTS");
	return wanted ? std::string(wanted) : std::string();
}

class PropsWindow : public LevelWindowTest
{
protected:
	/// Nearer than the hero's camera: a prop's foot shows.
	static constexpr float kCloser = 1.8f;

	/// The level's view upright over the place, nearer than its camera has it now.
	static void lookAt(BaseLevelWorld* world, float radius, const Place& place)
	{
		const float radians = place.polar * 3.14159265f / 180.0f;
		const float r = radius + place.lift;
		const engine::Vec2 at = metersToPixels(r * std::cos(radians), r * std::sin(radians));
		// The engine turns clockwise: the place's own up comes to the screen's top.
		world->seedCamera(at, place.polar - 90.0f, kCloser * world->getCameraZoom());
		world->updateCamera(1.0f);
	}
};

TEST_F(PropsWindow, PicturesEachPropsPlace)
{
	const std::string folder = propShotsFolder();
	if (folder.empty())
		GTEST_SKIP() << "set QUILLMOOR_SAVE_SHOTS to a folder to keep the pictures";
	for (const LevelPlaces& level : kPlaces)
	{
		SCOPED_TRACE(level.level);
		LevelSceneInfo* row = findLevel(level.level);
		ASSERT_NE(row, nullptr);
		LevelOnScreen shown(_frames);
		std::string why;
		ASSERT_TRUE(shown.start(row, &why)) << why;
		EXPECT_TRUE(shown.playToControls(90 * 60));
		_frames.step(60);
		BaseLevelWorld* world = shown.getWorld();
		std::printf("%s: camera at (%.0f, %.0f) turned %.1f, zoom %.2f\n", level.level, world->getCameraPosition().x,
		            world->getCameraPosition().y, world->getCameraRotation(), world->getCameraZoom());
		// Without the screen effect: the openings' blur would hide what stands where.
		world->getContentLayer()->setEffectsEnabled(false);
		for (const Place& place : level.places)
		{
			lookAt(world, level.radius, place);
			world->getContentLayer()->update(0.0f);
			const ScreenPicture picture = shown.draw(kWidth, kHeight);
			const std::string path = folder + "/" + level.level + "_" + place.what + ".png";
			EXPECT_TRUE(picture.savePng(path)) << path;
			std::printf("%s\n", path.c_str());
		}
	}
}
} // namespace propswindowgltest
