/*
 * Poses skeletons, draws them into a small GL window and compares the pixels read back with
 * colours worked out by hand. A test writes or picks a skeleton, hangs its node under a bare root
 * and passes that root to drawFrame, whose returned bytes are sampled at node position plus bone
 * position. The window has to be open before a skeleton loads, so the tests call drawingView
 * first. Loaded data stays in the shared SkeletonDataCache, which is emptied at the end of a test.
 */
#include "engine/base/Director.h"
#include "engine/math/Mat4.h"
#include "engine/nodes/Node.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/TextureCache.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/skeleton/Slot.h"
#include "support/SkeletonBuilder.h"
#include "support/GlTestWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace skeleton;

namespace {

// The sample points in the tests are worked out for this size, so changing it means checking that
// they still fall inside the window.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Pixel {
    int r, g, b;
};

engine::GLViewImpl* drawingView()
{
	return openTestWindow("skeleton gl tests", kWidth, kHeight);
}

// Visits the given root directly instead of running a scene, so only nodes below it are drawn. Row
// 0 of the result is the bottom of the window, which lets node coordinates serve as pixel
// coordinates without flipping y.
std::vector<uint8_t> drawFrame(engine::Node* root)
{
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    renderer->clear();
    root->visit(renderer, engine::Mat4::IDENTITY, 0);
    renderer->render();
    std::vector<uint8_t> pixels;
    EXPECT_TRUE(engine::GLView::readPixels(0, 0, kWidth, kHeight, &pixels));
    pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4); // a failed read leaves black, never a crash
    return pixels;
}

// Pixels lie row by row with four bytes each, so (85, 120) starts at byte (120 * 320 + 85) * 4 =
// 153940. The alpha byte is dropped. There is no range check: x must stay below kWidth and y below
// kHeight.
Pixel at(const std::vector<uint8_t>& pixels, int x, int y)
{
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
    return {p[0], p[1], p[2]};
}

// The tolerance of 4 per channel absorbs rounding in blending, while the expected colours of
// neighbouring samples differ by far more.
void expectColor(const Pixel& pixel, int r, int g, int b, const char* where)
{
    EXPECT_NEAR(r, pixel.r, 4) << where;
    EXPECT_NEAR(g, pixel.g, 4) << where;
    EXPECT_NEAR(b, pixel.b, 4) << where;
}

} // namespace

TEST(SkeletonDrawTest, RegionsOfAThirtyBoneSkeletonAppearWhereTheirBonesAre)
{
    ASSERT_NE(nullptr, drawingView());
    const std::string folder = SkeletonBuilder::makeTempFolder();
    SkeletonBuilder builder;
    builder.bone("bone0");
    // Each bone sits 5 along the x axis of the one before, so bone N starts at x = 5 * N. With the
    // node at x 60, bone5 lands at 85, bone20 at 160 and bone29 at 205.
    for (int i = 1; i < 30; ++i) {
        builder.bone("bone" + std::to_string(i), "bone" + std::to_string(i - 1), 5.0f, 0.0f, 0.0f, 5.0f);
    }
    builder.slot("red", "bone20", "red").slot("blue", "bone5", "blue", "additive").slot("green", "bone29", "green");
    builder.region("red", "red", 16, 16, 0, 0, 0xff0000ffu).region("blue", "blue", 10, 10, 0, 0, 0x0000ffffu);
    builder.mesh("green", "green", 12, 12, 0, 0, 0x00ff00ffu);
    builder.animation("Bend", 1.0f).rotateKey("Bend", "bone10", 0.0f, 0.0f).rotateKey("Bend", "bone10", 1.0f, 90.0f);
    ASSERT_TRUE(builder.write(folder));

    engine::Node* root = engine::Node::create();
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(folder + "/skeleton.json", folder + "/skeleton.atlas", 1.0f);
    ASSERT_TRUE(node->isLoaded());
    node->setPosition(60.0f, 120.0f);
    root->addChild(node);

    auto pixels = drawFrame(root);
    expectColor(at(pixels, 160, 120), 255, 0, 0, "red region on bone20 (x 100)");
    expectColor(at(pixels, 85, 120), 0, 0, 255, "additive blue region on bone5 (x 25)");
    expectColor(at(pixels, 205, 120), 0, 255, 0, "green mesh on bone29 (x 145)");
    expectColor(at(pixels, 20, 20), 0, 0, 0, "background");
    // The red square covers x 152 to 168 and the green mesh 199 to 211, so 185 falls in the empty
    // gap between them.
    expectColor(at(pixels, 185, 120), 0, 0, 0, "right of the red region");

    // Bending bone10 by 90 degrees swings bone20 up: 10 bones of 5 from (60 + 50, 120).
    node->setAnimation(0, "Bend", false);
    // One second is the whole length of Bend, which puts bone10 on its last key at 90 degrees.
    node->update(1.0f);
    // World coordinates of a bone are relative to the node, hence 50 here and 60 + 50 = 110 in the
    // window. The ten bones after bone10 now add to y instead of x.
    EXPECT_NEAR(50.0f, node->findBone("bone20")->getWorldX(), 1e-3f);
    pixels = drawFrame(root);
    expectColor(at(pixels, 110, 170), 255, 0, 0, "red region after the bend");
    expectColor(at(pixels, 160, 120), 0, 0, 0, "old place of the red region");

    // Opacity and visibility.
    node->setOpacity(0);
    pixels = drawFrame(root);
    expectColor(at(pixels, 110, 170), 0, 0, 0, "transparent node");
    node->setOpacity(255);
    node->setVisible(false);
    pixels = drawFrame(root);
    expectColor(at(pixels, 110, 170), 0, 0, 0, "hidden node");
    node->setVisible(true);
    node->setDebugBonesEnabled(true);
    node->setDebugSlotsEnabled(true);
    pixels = drawFrame(root);
    // This point is inside the red square but 5 pixels left of and below the joint at (110, 170),
    // clear of the marker checked next.
    expectColor(at(pixels, 105, 165), 255, 0, 0, "debug drawing keeps the regions");
    expectColor(at(pixels, 110, 170), 255, 255, 0, "a bone's joint marker");

    // The cache is emptied before the folder goes. The error_code overload of remove_all keeps a
    // failed deletion from throwing out of the test.
    SkeletonDataCache::getInstance()->clear();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

TEST(SkeletonDrawTest, GeneratedGameSkeletonsLoadAndDraw)
{
    ASSERT_NE(nullptr, drawingView());
    engine::Node* root = engine::Node::create();
    SkeletonAnimation* logo =
        SkeletonAnimation::createWithJsonFile("menu/brackfen_logo/skeleton.json", "menu/brackfen_logo/skeleton.atlas", 1.0f);
    ASSERT_TRUE(logo->isLoaded());
    logo->setPosition(kWidth * 0.5f, kHeight * 0.5f + 20.0f);
    logo->setMix("Loading", "Finish", 0.5f);
    root->addChild(logo);
    int completions = 0;
    logo->setCompleteListener([&](int, int) {
        // Only the first completion, that of Start, switches the animation. Without the count,
        // each finished loop of Loading would set Loading again from its beginning.
        if (++completions == 1) {
            logo->setAnimation(0, "Loading", true);
        }
    });
    ASSERT_NE(nullptr, logo->setAnimation(0, "Start", false));
    // 150 steps of 1/60 s make 2.5 s, so the checks below rely on Start being shorter than that.
    for (int i = 0; i < 150; ++i) {
        logo->update(1.0f / 60.0f);
    }
    ASSERT_GE(completions, 1);
    EXPECT_EQ("Loading", logo->getCurrent()->getAnimationName());
    ASSERT_NE(nullptr, logo->findSlot("images/loadcircle"));
    ASSERT_NE(nullptr, logo->setAnimation(0, "Finish", true));

    SkeletonAnimation* lighthouse = SkeletonAnimation::createWithJsonFile(
        "world/animations/LighthouseLoading/skeleton.json", "world/animations/LighthouseLoading/skeleton.atlas", 0.5f);
    ASSERT_TRUE(lighthouse->isLoaded());
    ASSERT_NE(nullptr, lighthouse->setAnimation(0, "Loading", true));
    lighthouse->setPosition(40.0f, 20.0f);
    lighthouse->update(0.3f);
    root->addChild(lighthouse);

    auto pixels = drawFrame(root);
    // The logo stands at (160, 140) and the sample is taken 40 above it, at (160, 180). The
    // channel sum is only required to exceed 60 of 765, which tells artwork from black background
    // without fixing its colour.
    const Pixel emblem = at(pixels, kWidth / 2, kHeight / 2 + 20 + 40);
    EXPECT_GT(emblem.r + emblem.g + emblem.b, 60) << "the emblem shows at the logo's centre";
    const Pixel tower = at(pixels, 40, 30);
    EXPECT_GT(tower.r + tower.g + tower.b, 60) << "the lighthouse tower shows";
    SkeletonDataCache::getInstance()->clear();
}

TEST(SkeletonDrawTest, SlotBlendModesAndColoursMixWithWhatIsBehind)
{
    ASSERT_NE(nullptr, drawingView());
    const std::string folder = SkeletonBuilder::makeTempFolder();
    // Four columns, each a grey square with an orange square drawn over it in one blend mode.
    const char* modes[] = {"normal", "additive", "multiply", "screen"};
    SkeletonBuilder builder;
    builder.bone("root");
    for (int i = 0; i < 4; ++i) {
        const std::string column = "column" + std::to_string(i);
        builder.bone(column, "root", 50.0f * i);
        // The grey slot is added before the orange one because slots draw in that order, and the
        // blend modes need the grey already in the frame.
        builder.slot(column + "base", column, column + "grey").region(column + "base", column + "grey", 30, 30, 0, 0, 0x808080ffu);
        builder.slot(column + "top", column, column + "orange", modes[i])
            .region(column + "top", column + "orange", 16, 16, 0, 0, 0xff4000ffu);
    }
    ASSERT_TRUE(builder.write(folder));

    engine::Node* root = engine::Node::create();
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(folder + "/skeleton.json", folder + "/skeleton.atlas", 1.0f);
    ASSERT_TRUE(node->isLoaded());
    node->setPosition(60.0f, 120.0f);
    root->addChild(node);

    auto pixels = drawFrame(root);
    expectColor(at(pixels, 60, 120), 255, 64, 0, "normal: the orange covers the grey");
    // With orange (255, 64, 0) over grey 128, adding gives 383 cut to 255, then 192 and 128.
    // Multiplying gives 128, 64 * 128 / 255 = 32 and 0. Screen is a + b - a * b / 255, so green
    // becomes 64 + 128 - 32 = 160.
    expectColor(at(pixels, 110, 120), 255, 192, 128, "additive: the colours add up");
    expectColor(at(pixels, 160, 120), 128, 32, 0, "multiply: the grey darkens the orange");
    expectColor(at(pixels, 210, 120), 255, 160, 128, "screen: both lighten each other");
    // The orange reaches 8 pixels from the centre and the grey 15, so an offset of 12 hits grey
    // alone.
    expectColor(at(pixels, 60 + 12, 120), 128, 128, 128, "the grey around the orange");

    // Slot colour and node opacity tint what a slot draws.
    node->findSlot("column0top")->getColor().set(1.0f, 1.0f, 1.0f, 0.5f);
    pixels = drawFrame(root);
    // Half of each colour: 255 / 2 + 128 / 2 is about 191, 32 + 64 = 96 and 0 + 64 = 64.
    expectColor(at(pixels, 60, 120), 191, 96, 64, "half-transparent orange over grey");
    node->findSlot("column0top")->getColor().set(0.0f, 1.0f, 1.0f, 1.0f);
    pixels = drawFrame(root);
    expectColor(at(pixels, 60, 120), 0, 64, 0, "the slot colour takes the red out");
    // Opacity runs from 0 to 255, so 128 is about one half and the grey 128 drops to 64.
    node->setOpacity(128);
    pixels = drawFrame(root);
    expectColor(at(pixels, 60 + 12, 120), 64, 64, 64, "half the node's opacity over black");

    SkeletonDataCache::getInstance()->clear();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
