/*
 * Plays solid-colour clips through the real player in a GL window and reads the screen back to
 * compare colours. For each colour a clip is generated, a player of the window's size is centred
 * in a fresh scene, and frames are stepped until two pictures have been uploaded. The scene is
 * then drawn once more by hand and its pixels are read at three points.
 */
#include "video_test_clips.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"
#include "media/video/FFMpegPlayer.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace
{

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// r, g and b repeat the hex colour written inside lavfi, 0xE01010 being 0xE0, 0x10, 0x10, so the
// two must change together.
struct Colour
{
    const char* name;
    const char* lavfi;
    int r, g, b;
};

// A solid-colour clip plays in a window-sized player: the screen shows that colour.
TEST(VideoPictureGl, ASolidColourClipShowsItsColourOnScreen)
{
    if (!video_test::haveFfmpeg())
        GTEST_SKIP() << "ffmpeg is not installed";
    Logger::getInstance();
    FrameStepper stepper;
    engine::Director* director = engine::Director::getInstance();
    auto* view = engine::GLViewImpl::createWithRect("video gl test", engine::Rect(-1.0f, -1.0f, kWidth, kHeight));
    ASSERT_NE(view, nullptr);
    director->setOpenGLView(view);
    view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
    const int savedMode = GameSettings::getInstance()->getResourceMode();
    GameSettings::getInstance()->setResourceMode(ResourceModeLoose);

    const std::vector<Colour> colours{{"red", "color=c=0xE01010:size=32x24:rate=25", 0xE0, 0x10, 0x10},
                                      {"teal", "color=c=0x20A0C0:size=32x24:rate=25", 0x20, 0xA0, 0xC0}};
    for (const Colour& colour : colours)
    {
        const std::string clip = video_test::makeClip(std::string("video_") + colour.name + ".mp4", colour.lavfi, 2.0, false);
        ASSERT_FALSE(clip.empty());
        engine::Scene* scene = stepper.runScene();
        FFMpegPlayer* player = FFMpegPlayer::createWithSize(kWidth, kHeight);
        ASSERT_NE(player, nullptr);
        player->setPosition(engine::Vec2(kWidth * 0.5f, kHeight * 0.5f));
        scene->addChild(player);
        player->play(clip);

        const auto start = std::chrono::steady_clock::now();
        // Pictures come due in wall-clock time, hence the sleep between steps. The 5 s bound turns
        // a clip that never shows into a failed assertion instead of a hang.
        while (player->getUploadedFrames() < 2 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        {
            stepper.step();
            SDL_Delay(10);
        }
        ASSERT_GE(player->getUploadedFrames(), 2) << colour.name;
        ASSERT_TRUE(player->isPlaying());

        engine::Renderer* renderer = director->getRenderer();
        renderer->clear();
        scene->visit(renderer, engine::Mat4::IDENTITY, 0);
        renderer->render();
        std::vector<uint8_t> pixels;
        ASSERT_TRUE(engine::GLView::readPixels(0, 0, kWidth, kHeight, &pixels));
        // The centre and two points near opposite corners: a picture of the wrong size or place
        // would miss at least one of them.
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{kWidth / 2, kHeight / 2}, {5, 5}, {kWidth - 5, kHeight - 5}})
        {
            // Four bytes a pixel, row by row: the centre (80, 60) starts at (60 * 160 + 80) * 4 =
            // 38720.
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
            // Encoding and the conversion back to RGB shift the values a little, hence the
            // tolerance.
            EXPECT_NEAR(p[0], colour.r, 12) << colour.name << " at " << x << "," << y;
            EXPECT_NEAR(p[1], colour.g, 12) << colour.name;
            EXPECT_NEAR(p[2], colour.b, 12) << colour.name;
        }
        player->removeFromParent();
    }
    GameSettings::getInstance()->setResourceMode(savedMode);
    director->setOpenGLView(nullptr);
    delete view;
}

} // namespace
