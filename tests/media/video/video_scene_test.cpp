/*
 * Takes the video scene through its whole course and checks each stage: hidden and waiting,
 * playing, skipped or ended, faded out, layer dropped. The scene owns a layer, and the layer's
 * helper holds the player and the table from video ids to file names. Keys enter at the scene and
 * act on the layer; the end of the video travels the other way, from the player to the layer to
 * the scene. Most waits are in stepped game time, but the end of a clip needs real time.
 */
#include "video_test_clips.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "input/ControllerKeyEvent.h"
#include "media/video/FFMpegPlayer.h"
#include "media/video/VideoLayer.h"
#include "media/video/VideoPlayerHelper.h"
#include "media/video/VideoScene.h"
#include "support/FrameStepper.h"
#include "text/CommonTextContent.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace
{

// A level hands over to the video scene; the videos come from a resource folder of the test.
class VideoSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!video_test::haveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not installed";
        Logger::getInstance();
        // At 4 s the clip is still running when the skip test, some 0.6 s into it, presses the key
        // for the last time.
        const std::string clip = video_test::makeClip("video_long.mp4", "testsrc=size=64x48:rate=25", 4.0);
        ASSERT_FALSE(clip.empty());
        const std::string root = video_test::tempFolder() + "video_resources/";
        std::filesystem::create_directories(root + "video");
        std::filesystem::copy_file(clip, root + "video/vision1.mp4",
                                   std::filesystem::copy_options::overwrite_existing);
        // Search paths, resource mode and window size are global, so each is saved before it is
        // changed and put back in TearDown().
        _searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->addSearchPath(root, true);
        _savedMode = GameSettings::getInstance()->getResourceMode();
        GameSettings::getInstance()->setResourceMode(ResourceModeLoose);
        _winSize = engine::Director::getInstance()->getWinSize();
        // This has to come before the scene is created, because the player takes its size from the
        // window.
        engine::Director::getInstance()->setWinSize(engine::Size(160.0f, 90.0f));
        CommonTextContent::getInstance()->setTexts({{"SKIP_VIDEO_KEY", "Esc to skip"}, {"SKIP_VIDEO_GAMEPAD", "Start to skip"}});

        // A plain scene runs first, so that showVideo() has a scene to fade over from.
        _stepper.runScene();
        _scene = VideoScene::create(nullptr);
        ASSERT_NE(_scene, nullptr);
        // The director does not hold the scene until it is shown, so the test keeps a reference of
        // its own for the whole test.
        _scene->retain();
    }

    void TearDown() override
    {
        // SetUp() may have stopped before the scene or the search paths were set, hence the two
        // checks.
        if (_scene != nullptr)
        {
            // The director lets go of its scenes first; the test's own reference goes last, so the
            // scene stays valid during the purge.
            engine::Director::getInstance()->purge();
            _scene->release();
        }
        if (!_searchPaths.empty())
            engine::FileUtils::getInstance()->setSearchPaths(_searchPaths);
        GameSettings::getInstance()->setResourceMode(_savedMode);
        engine::Director::getInstance()->setWinSize(_winSize);
        CommonTextContent::getInstance()->clearTexts();
    }

    void runUntil(const std::function<bool()>& done, double timeout)
    {
        const auto start = std::chrono::steady_clock::now();
        while (!done() &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < timeout)
        {
            _stepper.step();
            SDL_Delay(16);
        }
    }

    // Calls the scene's handler directly, without the event dispatcher. The answer is the
    // handler's own: false lets the key go on to other listeners.
    bool press(int key, int state = KEY_STATE_PRESSED)
    {
        ControllerKeyEvent event(CONTROLLER_TYPE_KEYBOARD, key, state, 1.0f);
        return _scene->onSkipKey(&event);
    }

    FrameStepper _stepper{1.0f / 60.0f};
    VideoScene* _scene = nullptr;
    std::vector<std::string> _searchPaths;
    int _savedMode = 0;
    engine::Size _winSize;
};

TEST_F(VideoSceneTest, StartsHiddenAndWaitsForItsVideo)
{
    EXPECT_FALSE(_scene->isVisible());
    // Id 9 and mode 3 are what the scene holds before showVideo() gives it others.
    EXPECT_EQ(_scene->getVideoId(), 9);
    EXPECT_EQ(_scene->getFinishMode(), 3);
    VideoLayer* layer = _scene->getLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getState(), VideoLayerWaiting);
    FFMpegPlayer* player = layer->getPlayerHelper()->getPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->isVisible());
    EXPECT_EQ(player->getWidth(), 160);
    EXPECT_EQ(player->getHeight(), 90);
    // Ids and file numbers do not run in step: id 2 is vision4.
    EXPECT_EQ(layer->getPlayerHelper()->getVideos().at(2), "vision4.mp4");
    EXPECT_EQ(layer->getPlayerHelper()->getVideos().at(3), "vision3.mp4");
}

TEST_F(VideoSceneTest, TwoPressesWhileTheHintShowsSkipTheVideo)
{
    _scene->showVideo(0, 3);
    EXPECT_TRUE(_scene->isVisible());
    _stepper.stepSeconds(2.0f); // the black fade hands over to the video scene
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), _scene);
    VideoLayer* layer = _scene->getLayer();

    press(GK_ESCAPE);
    EXPECT_FALSE(layer->isHintShown()) << "before the video starts keys do nothing";

    // The layer waits about a second after the scene change before it starts the video; the extra
    // 0.1 s gets past that.
    _stepper.stepSeconds(1.1f);
    ASSERT_EQ(layer->getState(), VideoLayerPlaying);
    EXPECT_TRUE(layer->getPlayerHelper()->getPlayer()->isPlaying());
    EXPECT_EQ(layer->getOpacity(), 255);

    // A held or released key must not count, or one long press could both bring up the hint and
    // skip the video.
    for (int state : {KEY_STATE_RELEASED, KEY_STATE_HELD})
        EXPECT_FALSE(press(GK_ESCAPE, state));
    press(GK_SPACE);
    EXPECT_FALSE(layer->isHintShown()) << "only pressing Escape or Start counts";

    EXPECT_FALSE(press(GK_ESCAPE)) << "the key goes on to the other listeners";
    EXPECT_TRUE(layer->isHintShown());
    EXPECT_EQ(layer->getHintLabel()->getString(), "Esc to skip");
    _stepper.stepSeconds(0.2f);
    press(GK_PAD_START);
    EXPECT_EQ(layer->getState(), VideoLayerPlaying) << "the hint has not faded in yet";

    // 0.6 s after the first press the hint has faded in, and only now does a second press skip.
    // Escape and Start may be mixed.
    _stepper.stepSeconds(0.4f);
    ASSERT_TRUE(layer->isHintVisible());
    press(GK_PAD_START);
    EXPECT_EQ(layer->getState(), VideoLayerSkipping);

    // The scene drops the layer during the next steps; this reference keeps it alive so that its
    // last state can be read.
    layer->retain();
    _stepper.stepSeconds(3.1f); // 2 s fade and 1 s of black
    EXPECT_EQ(layer->getState(), VideoLayerSkipped);
    EXPECT_EQ(layer->getParent(), nullptr) << "the scene drops the layer with its player";
    EXPECT_EQ(_scene->getLayer(), nullptr);
    layer->release();
    press(GK_ESCAPE); // no layer left: nothing happens
}

TEST_F(VideoSceneTest, HintTextFollowsTheActiveDevice)
{
    VideoLayer* layer = _scene->getLayer();
    GameSettings* settings = GameSettings::getInstance();
    const int saved = settings->getControllerType();
    for (const auto& [type, text] : std::vector<std::pair<int, std::string>>{
             {0, "Esc to skip"}, {1, "Start to skip"}, {2, "Start to skip"}})
    {
        // The layer already exists, so its hint text has to follow the setting at the time of
        // asking, not the one at creation.
        settings->setControllerType(type);
        EXPECT_EQ(layer->getSkipHintText(), text) << type;
    }
    settings->setControllerType(saved);
}

TEST_F(VideoSceneTest, AnUnknownVideoEndsAtOnceAndTheSceneGoesOn)
{
    _scene->showVideo(9, 3);
    _stepper.stepSeconds(3.0f);
    VideoLayer* layer = _scene->getLayer();
    ASSERT_NE(layer, nullptr);
    // The layer goes to playing when its wait is over, whether or not there is anything to play;
    // only the player's end moves it on.
    ASSERT_EQ(layer->getState(), VideoLayerPlaying);
    EXPECT_EQ(layer->getPlayerHelper()->getVideos().count(9), 1u);
    // The end arrives from the video's worker; then the 2 s fade-out, then the end of the scene's video.
    // A bound for a video that never ends, not a measure: a busy machine takes longer.
    runUntil([&]() { return _scene->getLayer() == nullptr; }, 30.0);
    EXPECT_EQ(_scene->getLayer(), nullptr);
    EXPECT_FALSE(_scene->isFinished()) << "mode 3 leaves a black scene";
}

TEST_F(VideoSceneTest, AVideoThatPlaysToItsEndFadesOutBeforeTheSceneGoesOn)
{
    _scene->showVideo(0, 3);
    _stepper.stepSeconds(3.0f);
    VideoLayer* layer = _scene->getLayer();
    ASSERT_NE(layer, nullptr);
    FFMpegPlayer* player = layer->getPlayerHelper()->getPlayer();
    // The clip lasts 4 s of real time, so this loop sleeps between steps and allows 10 s.
    runUntil([&]() { return !player->isPlaying(); }, 10.0);
    ASSERT_FALSE(player->isPlaying());
    EXPECT_NE(_scene->getLayer(), nullptr) << "the picture fades out first";
    // The fade takes 2 s and the layer goes right after it; the player pointer must not be used
    // from here on.
    _stepper.stepSeconds(2.1f);
    EXPECT_EQ(_scene->getLayer(), nullptr);
}

} // namespace
