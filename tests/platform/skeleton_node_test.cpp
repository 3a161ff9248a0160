/*
 * Exercises the scene node around a skeleton: loading and sharing data, bounds, listeners,
 * scheduling and atlas handling. The fixture writes a three-bone skeleton with its atlas to a
 * fresh temporary folder, and the tests create nodes from those paths. Time is advanced by hand,
 * through the node's update or the Director's scheduler, so expected angles and event counts
 * follow from the key times. TearDown empties the shared data cache before deleting the folder.
 */
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/Event.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/TrackEntry.h"
#include "support/SkeletonBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace skeleton;

namespace skeletonnodetest
{

class SkeletonNodeTest : public ::testing::Test {
protected:
    // The hand sits 20 along the body, so turning the body swings it. Start turns the body by 90
    // degrees in 1 s and fires "hit" halfway, while Walk moves the root 30 along x in 0.5 s. The
    // tests derive their numbers from these keys.
    void SetUp() override
    {
        folder = SkeletonBuilder::makeTempFolder();
        ASSERT_FALSE(folder.empty());
        SkeletonBuilder builder;
        builder.bone("root").bone("body", "root", 0, 0, 0, 20).bone("hand", "body", 20, 0);
        builder.slot("body", "body", "torso").slot("images/loadcircle", "hand", "circle");
        builder.region("body", "torso", 16, 8, 0, 0, 0xff0000ffu).region("images/loadcircle", "circle", 4, 4);
        builder.animation("Start", 1.0f).rotateKey("Start", "body", 0.0f, 0.0f).rotateKey("Start", "body", 1.0f, 90.0f);
        builder.event("Start", "hit", 0.5f);
        builder.animation("Walk", 0.5f).translateKey("Walk", "root", 0.0f, 0.0f, 0.0f).translateKey("Walk", "root", 0.5f, 30.0f, 0.0f);
        ASSERT_TRUE(builder.write(folder));
        json = folder + "/skeleton.json";
        atlas = folder + "/skeleton.atlas";
    }

    void TearDown() override
    {
        // The cache is a singleton that outlives the test, so its entries would otherwise stay
        // behind after their files are gone.
        SkeletonDataCache::getInstance()->clear();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::string folder;
    // This and the atlas member are file paths, not file contents.
    std::string json;
    std::string atlas;
};

TEST_F(SkeletonNodeTest, LoadsFilesSharesDataAndKnowsTextureSizes)
{
    SkeletonAnimation* first = SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f);
    SkeletonAnimation* second = SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f);
    SkeletonAnimation* scaled = SkeletonAnimation::createWithJsonFile(json, atlas, 0.5f);
    ASSERT_TRUE(first->isLoaded());
    EXPECT_EQ(first->getSkeletonData(), second->getSkeletonData());
    // Scale is part of what identifies cached data: the same two files at another scale must not
    // share, since lengths are scaled during loading. The hand's 20 becomes 10 at scale 0.5.
    EXPECT_NE(first->getSkeletonData(), scaled->getSkeletonData());
    EXPECT_FLOAT_EQ(10.0f, scaled->getSkeletonData()->findBone("hand")->x);
    const AtlasPage& page = first->getSkeletonData()->getAtlas()->getPages()[0];
    ASSERT_NE(nullptr, page.texture);
    EXPECT_EQ(page.width, page.texture->getPixelsWide());

    // The slot the logo places its text on, in the node's space.
    Bone* bone = &first->findSlot("images/loadcircle")->getBone();
    // No update has run yet, so world transforms have to be valid as soon as the node is created.
    EXPECT_FLOAT_EQ(20.0f, bone->getWorldX());
    const engine::Rect box = first->getBoundingBox();
    // The 16 wide torso spans x -8 to 8 and the 4 wide circle on the hand 18 to 22. Together they
    // reach from -8 to 22, a width of 30.
    EXPECT_NEAR(-8.0f, box.origin.x, 1e-3f);
    EXPECT_NEAR(30.0f, box.size.width, 1e-3f);
}

// Creation hands back a node even when the skeleton file is absent, so callers have to ask
// isLoaded instead of testing for null. Lookups then give null or false, and setMix and update
// must simply return.
TEST_F(SkeletonNodeTest, MissingFilesGiveAnInertNode)
{
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(folder + "/none.json", atlas, 1.0f);
    ASSERT_NE(nullptr, node);
    EXPECT_FALSE(node->isLoaded());
    EXPECT_EQ(nullptr, node->setAnimation(0, "Start", true));
    EXPECT_EQ(nullptr, node->findBone("root"));
    node->setMix("Start", "Walk", 0.2f);
    node->update(0.1f);
    EXPECT_FALSE(node->setSkin("Other"));
}

TEST_F(SkeletonNodeTest, UpdateAdvancesUnderTheNodeTimeScaleAndCallsListeners)
{
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f);
    int completions = 0;
    int events = 0;
    node->setCompleteListener([&](int track, int loops) {
        EXPECT_EQ(0, track);
        // Start does not loop, so its single completion reports loop 1. Walk would trip no check
        // here only while it stays short of its own end, since the listener remains installed.
        EXPECT_EQ(1, loops);
        ++completions;
        node->setAnimation(0, "Walk", true); // from inside the callback
    });
    node->setEventListener([&](int, const Event* event) {
        EXPECT_EQ("hit", event->getName());
        ++events;
    });
    node->setAnimation(0, "Start", false);
    node->setTimeScale(2.0f);
    node->update(0.3f); // 0.6 s of animation
    EXPECT_EQ(1, events);
    // 0.3 s at time scale 2 is 0.6 s, and 0.6 of the 90 degree turn is 54. The event at 0.5 s has
    // been passed once.
    EXPECT_NEAR(54.0f, node->findBone("body")->getRotation(), 1e-3f);
    // Another 0.5 s of animation brings Start to 1.1 s, past its end, which runs the listener that
    // switches to Walk.
    node->update(0.25f);
    EXPECT_EQ(1, completions);
    EXPECT_EQ("Walk", node->getCurrent()->getAnimationName());

    // The hook between applying and the world transform cancels the root's translation.
    node->setPreWorldTransformsListener([node]() {
        Bone* root = node->getSkeleton()->getRootBone();
        root->setPosition(0.0f, 0.0f);
    });
    node->update(0.1f);
    // Without the hook, 0.2 s of Walk would put the root at about x 12. Zero in both local and
    // world x shows that the hook's value survived the animation and reached the world transform.
    EXPECT_FLOAT_EQ(0.0f, node->findBone("root")->getX());
    EXPECT_FLOAT_EQ(0.0f, node->findBone("root")->getWorldX());
}

TEST_F(SkeletonNodeTest, SchedulerDrivesScheduledNodes)
{
    engine::Director* director = engine::Director::getInstance();
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(json, atlas, 1.0f);
    node->setAnimation(0, "Start", false);
    node->onEnter(); // running: the scheduled update starts
    director->getScheduler()->update(0.5f);
    EXPECT_NEAR(0.5f, node->getCurrent()->getTrackTime(), 1e-4f);
    // Leaving stops the scheduled update, so the scheduler no longer steps this node in later
    // tests.
    node->onExit();
}

TEST_F(SkeletonNodeTest, AtlasWithoutPageSizeTakesItFromThePicture)
{
    // Old atlases leave the page size out; the region's texture coordinates come from the picture.
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(atlas);
    const size_t size = text.find("\nsize:");
    ASSERT_NE(std::string::npos, size);
    // Cuts from the line break before "size:" up to the next one, which stays, so the neighbouring
    // lines remain whole. The search starts at size + 1 because the match itself begins with a
    // line break.
    text.erase(size, text.find('\n', size + 1) - size);
    const std::string oldAtlas = folder + "/old.atlas";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, oldAtlas));
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(json, oldAtlas, 1.0f);
    ASSERT_TRUE(node->isLoaded());
    const Atlas& loaded = *node->getSkeletonData()->getAtlas();
    ASSERT_NE(nullptr, loaded.getPages()[0].texture);
    const float pageWidth = static_cast<float>(loaded.getPages()[0].texture->getPixelsWide());
    const AtlasRegion* torso = loaded.findRegion("torso");
    ASSERT_NE(nullptr, torso);
    // The torso is 16 wide, so its right edge divided by the picture's width must equal u2. With
    // the size line gone, only the texture can supply that width.
    EXPECT_FLOAT_EQ((torso->x + 16) / pageWidth, torso->u2);
}
} // namespace skeletonnodetest
