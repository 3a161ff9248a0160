/*
 * Runs the player on real files and checks above all how a video ends: by itself, by a bad file,
 * by its time limit or by the player's removal. The fixture puts each player into a running scene,
 * counts its end callbacks, and steps frames with short sleeps so that game time and the video's
 * own work advance together. The tests then read the counter and the playback state, which stays
 * readable after the video has closed. Sound volume, fading and the two resource modes are checked
 * the same way.
 */
#include "video_test_clips.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "media/video/FFMpegPlayer.h"
#include "media/video/VideoFrameBuffer.h"
#include "media/video/VideoState.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

namespace
{

class VideoPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!video_test::haveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not installed";
        Logger::getInstance();
        _savedMode = GameSettings::getInstance()->getResourceMode();
        GameSettings::getInstance()->setResourceMode(ResourceModeLoose);
        _scene = _stepper.runScene();
    }

    void TearDown() override { GameSettings::getInstance()->setResourceMode(_savedMode); }

    // The scene's reference keeps the player alive, so the returned pointer is good only while the
    // player stays a child of the scene. The callback is set before play(), so that even a video
    // that ends at once is counted.
    FFMpegPlayer* startPlayer(const std::string& path, int width = 64, int height = 48)
    {
        FFMpegPlayer* player = FFMpegPlayer::createWithSize(width, height);
        EXPECT_NE(player, nullptr);
        _scene->addChild(player);
        player->onFinished = [this]() { ++_finishedCalls; };
        player->play(path);
        return player;
    }

    /// Steps frames in real time until done() or the time is up; answers the seconds taken. The
    /// default bound only ends a test whose video never ends, on a machine however busy.
    double runUntil(const std::function<bool()>& done, double timeout = 30.0)
    {
        const auto start = std::chrono::steady_clock::now();
        auto seconds = [&]() {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        // done() is asked before the first step, so a condition that already holds costs no frame.
        while (!done() && seconds() < timeout)
        {
            _stepper.step();
            // One step counts as 1/60 s, about 16.7 ms, so a sleep of 16 ms keeps game time at
            // most about 4 % ahead of the wall clock.
            SDL_Delay(16);
        }
        return seconds();
    }

    static std::string writeFile(const std::string& name, const std::vector<char>& bytes)
    {
        const std::string path = video_test::tempFolder() + name;
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is handed out.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static std::vector<char> readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    FrameStepper _stepper{1.0f / 60.0f};
    engine::Scene* _scene = nullptr;
    // Shared by all players a test starts, so tests that play several files set it back to 0
    // before each one.
    int _finishedCalls = 0;
    int _savedMode = 0;
};

TEST_F(VideoPlayerTest, PlaysAClipToItsEndInRealTimeAndReportsTheEndOnce)
{
    const std::string clip = video_test::testPattern();
    ASSERT_FALSE(clip.empty());
    FFMpegPlayer* player = startPlayer(clip);
    ASSERT_TRUE(player->getState());
    EXPECT_TRUE(player->isPlaying());

    const double seconds = runUntil([&]() { return _finishedCalls > 0; });
    ASSERT_EQ(_finishedCalls, 1);
    EXPECT_FALSE(player->isPlaying());
    // The clip lasts about 1 s; a player that showed pictures as fast as it decoded them would be
    // done much sooner.
    EXPECT_GT(seconds, 0.8) << "pictures follow the clock, not the decoder's speed";
    // The clip's own end, not the player's time limit (its length plus 5 s), closed it: the
    // player's clock runs on the game's frames, which a loaded machine slows against the wall's.
    EXPECT_LT(player->getElapsed(), player->getTimeLimit());

    const std::shared_ptr<VideoState>& state = player->getState();
    EXPECT_TRUE(state->isClosed());
    EXPECT_EQ(state->getShowMode(), VideoShowMode::Video);
    // 25 pictures, each shown or dropped as late: on a busy machine late ones are dropped, as
    // the clock decides, so how many show depends on the load; that none goes astray does not.
    EXPECT_GE(state->getFramesShown(), 1);
    EXPECT_GE(state->getFramesShown() + state->getFramesDropped(), 15);
    // A sum above 25 would mean that a picture was counted twice, for example both as shown and as
    // dropped.
    EXPECT_LE(state->getFramesShown() + state->getFramesDropped(), 25);
    EXPECT_GT(player->getUploadedFrames(), 0);
    EXPECT_EQ(player->getPicture()->getWidth(), 64);
    EXPECT_EQ(player->getPicture()->getHeight(), 48);
    EXPECT_NEAR(player->getTimeLimit(), 6.0f, 0.2f) << "duration plus 5 s";

    // The ended player is still in the scene, so a few more frames would reveal a second callback.
    runUntil([]() { return false; }, 0.2);
    EXPECT_EQ(_finishedCalls, 1);
}

TEST_F(VideoPlayerTest, SoundOpensItsOwnDeviceAtTheSettingsVolume)
{
    GameSettings* settings = GameSettings::getInstance();
    const int volume = settings->getVolume();
    const int effects = settings->getEffectVolume();
    settings->setVolume(50);
    settings->setEffectVolume(100);
    FFMpegPlayer* player = startPlayer(video_test::testPattern());
    // The settings go back before the checks, so a failing check cannot leave them changed. It
    // also means that the player has to take its volume while it starts.
    settings->setVolume(volume);
    settings->setEffectVolume(effects);
    // SDL's full volume is 128, and 50 % of it at an effect volume of 100 % gives 64.
    EXPECT_EQ(player->getStartVolume(), 64);
    EXPECT_EQ(player->getState()->getAudioVolume(), 64);

    runUntil([&]() { return _finishedCalls > 0; });
    ASSERT_EQ(_finishedCalls, 1);
    // Only the dummy driver is sure to open a device; with another driver the machine may have no
    // sound output, and the video must still end.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver != nullptr && std::string(driver) == "dummy")
    {
        EXPECT_TRUE(player->getState()->hasAudio()) << "the dummy driver still opens a device";
    }
}

TEST_F(VideoPlayerTest, ArchiveModeReadsTheWholeFileIntoMemory)
{
    const std::string clip = video_test::testPattern();
    // The mode has to change before startPlayer(), because SetUp() has chosen loose files;
    // TearDown() puts the saved mode back.
    GameSettings::getInstance()->setResourceMode(ResourceModeArchives);
    FFMpegPlayer* player = startPlayer(clip);
    runUntil([&]() { return _finishedCalls > 0; });
    ASSERT_EQ(_finishedCalls, 1);
    const std::shared_ptr<VideoState>& state = player->getState();
    EXPECT_GE(state->getFramesShown(), 1);
    EXPECT_GE(state->getFramesShown() + state->getFramesDropped(), 15);
}

TEST_F(VideoPlayerTest, ASoundOnlyFileShowsNothingAndStillEnds)
{
    const std::string path = video_test::tempFolder() + "video_sound_only.m4a";
    // One second of a sine tone with no picture stream, so the end has to come without a single
    // frame.
    const std::string command = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i \"sine=frequency=300:duration=1\" "
                                "-c:a aac \"" + path + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    FFMpegPlayer* player = startPlayer(path);
    runUntil([&]() { return _finishedCalls > 0; });
    ASSERT_EQ(_finishedCalls, 1);
    const std::shared_ptr<VideoState>& state = player->getState();
    // Without a sound device the show mode is left open, but the end and the zero picture counts
    // are required either way.
    if (state->hasAudio())
    {
        EXPECT_EQ(state->getShowMode(), VideoShowMode::Audio);
    }
    EXPECT_EQ(state->getFramesShown(), 0);
    EXPECT_EQ(player->getUploadedFrames(), 0);
}

TEST_F(VideoPlayerTest, BadFilesLogOneLineAndEndAtOnce)
{
    const std::vector<char> clip = readFile(video_test::testPattern());
    ASSERT_GT(clip.size(), 1000u);
    std::vector<char> noise(4096);
    // A fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (char& c : noise)
        c = static_cast<char>(random());

    struct Case
    {
        const char* name;
        std::string path;
    };
    // The path "video/" ends at the folder, with no file name after it.
    const std::vector<Case> cases{
        {"missing", video_test::tempFolder() + "video_missing.mp4"},
        {"empty path", "video/"},
        {"noise", writeFile("video_noise.mp4", noise)},
        {"empty file", writeFile("video_empty.mp4", {})},
    };
    for (int mode : {ResourceModeLoose, ResourceModeArchives})
    {
        for (const Case& c : cases)
        {
            GameSettings::getInstance()->setResourceMode(mode);
            _finishedCalls = 0;
            // The log keeps the lines of earlier cases, so the text up to here is cut off
            // afterwards and only this case's lines are searched. This relies on the log only
            // growing: substr() throws if the text has become shorter.
            const std::string before = Logger::getInstance()->getText();
            startPlayer(c.path);
            const double seconds = runUntil([&]() { return _finishedCalls > 0; }, 5.0);
            EXPECT_EQ(_finishedCalls, 1) << c.name << " in mode " << mode;
            EXPECT_LT(seconds, 2.0) << c.name;
            const std::string added = Logger::getInstance()->getText().substr(before.size());
            EXPECT_NE(added.find("Video: cannot play"), std::string::npos) << c.name << ": " << added;
        }
    }
}

TEST_F(VideoPlayerTest, TruncatedAndDamagedClipsEndCleanly)
{
    // The index of an MP4 may sit at either end: cut or spoil the file both ways.
    const std::string faststart = video_test::tempFolder() + "video_faststart.mp4";
    const std::string command = "ffmpeg -hide_banner -loglevel error -y -i \"" + video_test::testPattern() +
                                "\" -c copy -movflags +faststart \"" + faststart + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::vector<std::string> paths;
    for (const std::string& source : {video_test::testPattern(), faststart})
    {
        const std::vector<char> clip = readFile(source);
        // With the index at the end, the cut loses it and the file cannot be opened normally; with
        // the index in front, the file opens but its data stops halfway.
        std::vector<char> half(clip.begin(), clip.begin() + static_cast<long>(clip.size() / 2));
        // The number of paths so far keeps the names apart: half_0, spoiled_1, half_2, spoiled_3.
        paths.push_back(writeFile("video_half_" + std::to_string(paths.size()) + ".mp4", half));
        std::vector<char> spoiled = clip;
        std::mt19937 random(11);
        // Every seventh byte of the middle third is replaced, while the first and last thirds stay
        // whole. In a file of 2100 bytes these are bytes 700, 707 and so on, below 1400.
        for (size_t i = clip.size() / 3; i < clip.size() * 2 / 3; i += 7)
            spoiled[i] = static_cast<char>(random());
        paths.push_back(writeFile("video_spoiled_" + std::to_string(paths.size()) + ".mp4", spoiled));
    }
    for (const std::string& path : paths)
    {
        _finishedCalls = 0;
        startPlayer(path);
        runUntil([&]() { return _finishedCalls > 0; }, 10.0);
        // Only a single end is required; how many pictures a damaged clip still shows is left
        // open.
        EXPECT_EQ(_finishedCalls, 1) << path;
    }
}

TEST_F(VideoPlayerTest, StopPausesForGoodAndTheDestructorEndsTheVideoWithoutCallingBack)
{
    FFMpegPlayer* player = startPlayer(video_test::testPattern());
    runUntil([&]() { return player->getUploadedFrames() > 0; }, 5.0);
    player->stop();
    const float elapsed = player->getElapsed();
    // Longer than the clip of about 1 s, so a video that was still running would reach its end
    // here.
    runUntil([]() { return false; }, 1.5);
    EXPECT_EQ(_finishedCalls, 0) << "a stopped video never ends by itself";
    EXPECT_TRUE(player->isPlaying()) << "the last picture stays on screen";
    // stop() also halts the player's own time, so the time limit cannot end the video either.
    EXPECT_FLOAT_EQ(player->getElapsed(), elapsed);
    EXPECT_TRUE(player->getState()->isPaused());

    // This second reference keeps the state alive after the player is gone, so that its closing
    // can be checked.
    std::shared_ptr<VideoState> state = player->getState();
    player->removeFromParent(); // the only reference: the destructor waits for the close
    EXPECT_TRUE(state->isClosed());
    EXPECT_EQ(_finishedCalls, 0);
}

TEST_F(VideoPlayerTest, FadeOutOfZeroSecondsSilencesAtTheNextFrame)
{
    FFMpegPlayer* player = startPlayer(video_test::testPattern());
    EXPECT_EQ(player->getState()->getAudioVolume(), player->getStartVolume());
    player->fadeOutVolume(0.0f);
    // The fade is applied by the frame update, so even a fade of zero seconds needs one step to
    // take effect.
    _stepper.step();
    EXPECT_EQ(player->getState()->getAudioVolume(), 0);

    player->fadeOutVolume(1.0f); // always from the start volume
    // 30 frames of 1/60 s are half of the 1 s fade: from a start volume of 64 about 32 is left.
    // One frame changes it by about 1, which the tolerance of 3 absorbs.
    _stepper.step(30);
    EXPECT_NEAR(player->getState()->getAudioVolume(), player->getStartVolume() / 2, 3);
}

TEST_F(VideoPlayerTest, PassingTheTimeLimitEndsTheVideo)
{
    FFMpegPlayer* player = startPlayer(video_test::testPattern());
    player->stop(); // paused: only the limit can end it now
    // The limit is 0 until the player has worked it out, so counting on before that would test
    // nothing.
    runUntil([&]() { return player->getTimeLimit() > 0.0f; }, 5.0);
    player->scheduleUpdate(); // let the time count again
    // Time runs fast in the stepper when nothing sleeps.
    for (int i = 0; i < 600 && _finishedCalls == 0; ++i)
    {
        // The limit of about 6 s is reached after some 360 steps; 600 steps are 10 s of game time.
        // The sleep of 1 ms lets the video's threads run without slowing this to real time.
        _stepper.step();
        SDL_Delay(1);
    }
    EXPECT_EQ(_finishedCalls, 1);
}

} // namespace
