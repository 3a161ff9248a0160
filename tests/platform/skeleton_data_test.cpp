/*
 * Feeds small atlas and skeleton texts to the loaders and checks the resulting data, covering
 * older and newer spellings of the same content. Parsed skeleton data is shared by pointer: a
 * Skeleton holds the current pose built from it, and an AnimationState advances time and then
 * writes the animated values into that pose. Timelines are also evaluated directly, without a
 * skeleton, where only the curve matters. Input that cannot be loaded must come back as null, so
 * the tests check the pointer before using it.
 */
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/attachments/MeshAttachment.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/Event.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/SlotData.h"
#include "platform/skeleton/Timeline.h"

#include <gtest/gtest.h>
#include <json/value.h>

using namespace skeleton;

namespace {

std::shared_ptr<SkeletonData> read(const std::string& json, float scale = 1.0f)
{
    return SkeletonJson::readSkeletonData(json, nullptr, scale, "test");
}

} // namespace

TEST(SkeletonDataTest, AtlasReadsOldAndNewRegionForms)
{
    // The regions head and arm spell out xy, size, orig and offset on separate lines, while leg
    // packs them as bounds (x, y, width, height) and offsets (x, y, original width, original
    // height). A blank line starts the next page.
    const std::string text =
        "\npage1.png\nsize: 64,32\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        "head\n  rotate: false\n  xy: 2, 4\n  size: 16, 8\n  orig: 20, 10\n  offset: 1, 2\n  index: -1\n"
        "arm\n  rotate: true\n  xy: 20, 0\n  size: 8, 4\n  orig: 8, 4\n  offset: 0, 0\n  index: -1\n"
        "\npage2.png\n  size: 32, 32\n  filter: Nearest, Nearest\n  repeat: xy\n  pma: true\n"
        "leg\n  bounds: 1, 2, 10, 12\n  offsets: 3, 4, 16, 20\n  rotate: 90\n";
    auto atlas = Atlas::parse(text);
    ASSERT_TRUE(atlas);
    ASSERT_EQ(2u, atlas->getPages().size());
    EXPECT_EQ(64, atlas->getPages()[0].width);
    EXPECT_TRUE(atlas->getPages()[0].linearMag);
    EXPECT_TRUE(atlas->getPages()[1].repeatX && atlas->getPages()[1].repeatY && atlas->getPages()[1].pma);
    const AtlasRegion* head = atlas->findRegion("head");
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(0, head->page);
    EXPECT_EQ(20, head->originalWidth);
    EXPECT_FLOAT_EQ(2.0f, head->offsetY);
    // Texture coordinates are pixels divided by the page size: u is 2 / 64, and v2 is the bottom
    // edge, (4 + 8) / 32.
    EXPECT_FLOAT_EQ(2.0f / 64.0f, head->u);
    EXPECT_FLOAT_EQ(12.0f / 32.0f, head->v2);
    const AtlasRegion* arm = atlas->findRegion("arm");
    // The older "rotate: true" means 90 degrees, the same as the number written for leg.
    EXPECT_EQ(90, arm->degrees);
    EXPECT_FLOAT_EQ(24.0f / 64.0f, arm->u2); // packed turned: 4 wide on the page
    const AtlasRegion* leg = atlas->findRegion("leg");
    ASSERT_NE(nullptr, leg);
    EXPECT_EQ(1, leg->page);
    EXPECT_EQ(10, leg->width);
    EXPECT_EQ(16, leg->originalWidth);
    EXPECT_FLOAT_EQ(4.0f, leg->offsetY);
    EXPECT_EQ(nullptr, atlas->findRegion("tail"));
    // Empty text and a size that is not numeric both fail the whole parse.
    EXPECT_FALSE(Atlas::parse(""));
    EXPECT_FALSE(Atlas::parse("page.png\nsize: a, b\n"));
}

TEST(SkeletonDataTest, MalformedSkeletonFilesGiveNull)
{
    // Each text breaks one thing: no content, unclosed JSON, a root that is not an object, absent
    // or empty bones, then references to an unknown parent, slot bone, animated bone or event. The
    // last two hold values of the wrong JSON type; JsonCpp throws on such conversions, and an
    // exception escaping the reader would fail the test instead of giving null.
    const char* cases[] = {
        "",
        "{ \"bones\": [ {\"name\": \"root\"} ",
        "[]",
        "{}",
        "{\"bones\": []}",
        "{\"bones\": [{\"name\": \"root\"}, {\"name\": \"a\", \"parent\": \"missing\"}]}",
        "{\"bones\": [{\"name\": \"root\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"missing\"}]}",
        "{\"bones\": [{\"name\": \"root\"}], \"animations\": {\"A\": {\"bones\": {\"missing\": {}}}}}",
        "{\"bones\": [{\"name\": \"root\"}], \"animations\": {\"A\": {\"events\": [{\"name\": \"missing\"}]}}}",
        ("{\"bones\": [{\"name\": \"root\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"root\"}],"
        " \"skins\": {\"default\": {\"s\": {\"m\": {\"type\": \"mesh\", \"uvs\": [0,0], \"triangles\": [\"x\"], \"vertices\": [0,0]}}}}}"),
        "{\"bones\": [{\"name\": \"root\"}], \"animations\": {\"A\": {\"bones\": {\"root\": {\"rotate\": [{\"time\": {}}]}}}}}",
    };
    for (const char* text : cases) {
        EXPECT_EQ(nullptr, read(text)) << text;
    }
}

TEST(SkeletonDataTest, ReadsBothSkinFormsMeshesAndUnknownMembers)
{
    // The mesh has 6 uv numbers but 19 vertex numbers, which marks it as weighted: each vertex is
    // a bone count followed by bone index, x, y and weight for each bone. The second vertex reads
    // as 2 bones, root at (10, 0) and b at (0, 0), with weight 0.5 each.
    const std::string older =
        "{\"skeleton\": {\"hash\": \"x\", \"unknown\": 1}, \"bones\": [{\"name\": \"root\"}, {\"name\": \"b\", \"parent\": \"root\","
        " \"x\": 4, \"inheritRotation\": false}],"
        " \"slots\": [{\"name\": \"s\", \"bone\": \"b\", \"color\": \"ff000080\", \"attachment\": \"m\", \"blend\": \"additive\"}],"
        " \"skins\": {\"default\": {\"s\": {\"m\": {\"type\": \"mesh\", \"uvs\": [0,0, 1,0, 1,1], \"triangles\": [0,1,2],"
        " \"vertices\": [1,0, 0,0,1,  2,0,10,0,0.5,1,0,0,0.5,  1,1,0,10,1], \"hull\": 3, \"width\": 10, \"height\": 10}}}},"
        " \"futureSection\": [1, 2]}";
    auto data = read(older, 2.0f);
    ASSERT_TRUE(data);
    EXPECT_EQ(TransformMode::NoRotationOrReflection, data->findBone("b")->transformMode);
    EXPECT_FLOAT_EQ(8.0f, data->findBone("b")->x);
    const SlotData* slot = data->findSlot("s");
    EXPECT_EQ(BlendMode::Additive, slot->blendMode);
    // Alpha is the last hex pair: 80 is 128 / 255, about 0.502.
    EXPECT_NEAR(0.5f, slot->color.a, 0.01f);
    auto* mesh = static_cast<MeshAttachment*>(data->getDefaultSkin()->getAttachment(0, "m"));
    ASSERT_NE(nullptr, mesh);
    // Both lengths count floats, not vertices, so three vertices and a hull of 3 each become 6.
    EXPECT_EQ(6, mesh->getWorldVerticesLength());
    EXPECT_EQ(6u, mesh->getHullLength());
    Skeleton skeleton(data);
    // Bone world transforms must be computed before the vertices, which are blended from them.
    skeleton.updateWorldTransform();
    std::vector<float> world(6);
    mesh->computeWorldVertices(*skeleton.getSlots()[0], world.data());
    EXPECT_NEAR(0.0f, world[0], 1e-4f); // bound to the root only
    EXPECT_NEAR(14.0f, world[2], 1e-4f); // half root (20), half b (8 + 0)
    // Y of the third vertex, bound to b alone: 10 in the file times the load scale of 2.
    EXPECT_NEAR(20.0f, world[5], 1e-4f);

    // Skins are an array here instead of an object keyed by name. Without a "type" the attachment
    // is a region, which the static_cast below relies on. Both skins use the name "r" with
    // different widths, so 8 can only come from "Other".
    const std::string newer =
        "{\"bones\": [{\"name\": \"root\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"root\"}],"
        " \"skins\": [{\"name\": \"default\", \"attachments\": {\"s\": {\"r\": {\"width\": 4, \"height\": 2}}}},"
        " {\"name\": \"Other\", \"attachments\": {\"s\": {\"r\": {\"width\": 8, \"height\": 2}}}}]}";
    data = read(newer);
    ASSERT_TRUE(data);
    ASSERT_NE(nullptr, data->findSkin("Other"));
    EXPECT_FLOAT_EQ(8.0f, static_cast<RegionAttachment*>(data->findSkin("Other")->getAttachment(0, "r"))->getWidth());
}

TEST(SkeletonDataTest, CurvesInOldAndNewForms)
{
    // "New" writes "value" for "angle", omits the time of a key at 0, and gives the curve as
    // separate numbers. Its missing second and fourth numbers must default to 0 and 1 to match the
    // ease in "Old".
    const std::string text =
        "{\"bones\": [{\"name\": \"root\"}], \"animations\": {"
        " \"Old\": {\"bones\": {\"root\": {\"rotate\": [{\"time\": 0, \"angle\": 0, \"curve\": [0.5, 0, 0.5, 1]}, {\"time\": 1, \"angle\": 90}],"
        "   \"translate\": [{\"time\": 0, \"x\": 0, \"curve\": \"stepped\"}, {\"time\": 1, \"x\": 10}]}}},"
        " \"New\": {\"bones\": {\"root\": {\"rotate\": [{\"angle\": 0, \"curve\": 0.5, \"c3\": 0.5}, {\"time\": 1, \"value\": 90}],"
        "   \"scale\": [{\"time\": 0.5, \"x\": 2}]}}}}}";
    auto data = read(text);
    ASSERT_TRUE(data);
    for (const char* name : {"Old", "New"}) {
        const Animation* animation = data->findAnimation(name);
        ASSERT_NE(nullptr, animation);
        EXPECT_FLOAT_EQ(1.0f, animation->getDuration());
        // Index 0 relies on the rotate timeline coming first in both animations.
        const Timeline* rotate = animation->getTimelines()[0].get();
        float value[2];
        ASSERT_TRUE(rotate->evaluate(0.5f, value));
        EXPECT_NEAR(45.0f, value[0], 0.5f); // symmetric ease: halfway at half time
        ASSERT_TRUE(rotate->evaluate(0.25f, value));
        // A straight line would give 22.5 here; the ease gives roughly 9.
        EXPECT_LT(value[0], 22.0f); // slow start
    }
    const Timeline* stepped = data->findAnimation("Old")->findTranslateTimeline(0);
    ASSERT_NE(nullptr, stepped);
    float value[2];
    // A stepped key holds its value right up to the next key, then jumps.
    ASSERT_TRUE(stepped->evaluate(0.99f, value));
    EXPECT_FLOAT_EQ(0.0f, value[0]);
    ASSERT_TRUE(stepped->evaluate(1.0f, value));
    EXPECT_FLOAT_EQ(10.0f, value[0]);
    EXPECT_EQ(nullptr, data->findAnimation("New")->findTranslateTimeline(0));
}

TEST(SkeletonDataTest, SlotTimelinesSetColourAttachmentAndDrawOrder)
{
    // The draw order key moves slot a two places later, turning a, b, c into b, c, a. Colour fades
    // from 1 to 0 over one second, and the attachment changes to "two" at 0.5 and to none at 0.8.
    const std::string text =
        "{\"bones\": [{\"name\": \"root\"}],"
        " \"slots\": [{\"name\": \"a\", \"bone\": \"root\", \"attachment\": \"one\"}, {\"name\": \"b\", \"bone\": \"root\"},"
        "            {\"name\": \"c\", \"bone\": \"root\"}],"
        " \"skins\": {\"default\": {\"a\": {\"one\": {\"width\": 2, \"height\": 2}, \"two\": {\"width\": 4, \"height\": 4}}}},"
        " \"animations\": {\"Flash\": {"
        "   \"slots\": {\"a\": {\"color\": [{\"time\": 0, \"color\": \"ffffffff\"}, {\"time\": 1, \"color\": \"00000000\"}],"
        "                     \"attachment\": [{\"time\": 0.5, \"name\": \"two\"}, {\"time\": 0.8, \"name\": null}]}},"
        "   \"drawOrder\": [{\"time\": 0.5, \"offsets\": [{\"slot\": \"a\", \"offset\": 2}]}]}}}";
    auto data = read(text);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    AnimationState state(data);
    state.setAnimation(0, "Flash", false);
    // update takes a time step, not an absolute time, so the three steps reach 0.25, 0.6 and 0.9.
    // The pose changes only when apply follows.
    state.update(0.25f);
    state.apply(skeleton);
    Slot* a = skeleton.findSlot("a");
    EXPECT_NEAR(0.75f, a->getColor().r, 1e-3f);
    // The first attachment key is at 0.5, so the setup attachment still stands.
    EXPECT_EQ("one", a->getAttachmentName());
    EXPECT_EQ(a, skeleton.getDrawOrder()[0]);
    state.update(0.35f);
    state.apply(skeleton);
    EXPECT_EQ("two", a->getAttachmentName());
    EXPECT_EQ(skeleton.findSlot("b"), skeleton.getDrawOrder()[0]);
    EXPECT_EQ(a, skeleton.getDrawOrder()[2]);
    state.update(0.3f);
    state.apply(skeleton);
    EXPECT_EQ(nullptr, a->getAttachment());
    // One call must undo all three effects: the emptied attachment, the faded colour and the moved
    // draw order.
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ("one", a->getAttachmentName());
    EXPECT_FLOAT_EQ(1.0f, a->getColor().a);
    EXPECT_EQ(a, skeleton.getDrawOrder()[0]);
}

TEST(SkeletonDataTest, VersionFourCurvesAreInSecondsAndValues)
{
    // The same ease as [0.5, 0, 0.5, 1] of older files, over two seconds and twenty units (scaled
    // by half at load), and a turn of 270 degrees that is not taken the short way round.
    const std::string text =
        "{\"skeleton\": {\"spine\": \"4.1.23\"}, \"bones\": [{\"name\": \"root\"}], \"animations\": {\"A\": {\"bones\": {\"root\": {"
        " \"translate\": [{\"x\": 0, \"y\": 0, \"curve\": [1, 0, 1, 20, 1, 0, 1, 0]}, {\"time\": 2, \"x\": 20, \"y\": 0}],"
        " \"rotate\": [{\"value\": 0}, {\"time\": 1, \"value\": 270}]}}}}}";
    // The scale applies to the curve's control values as well as the keys, so x runs from 0 to 10
    // and passes 5 at one second. The eight curve numbers are two time and value pairs for x, then
    // two for y.
    auto data = SkeletonJson::readSkeletonData(text, nullptr, 0.5f, "four");
    ASSERT_TRUE(data);
    const Animation* animation = data->findAnimation("A");
    ASSERT_NE(nullptr, animation);
    const Timeline* translate = animation->findTranslateTimeline(0);
    ASSERT_NE(nullptr, translate);
    float value[2];
    ASSERT_TRUE(translate->evaluate(1.0f, value));
    EXPECT_NEAR(5.0f, value[0], 0.05f); // halfway at half time
    ASSERT_TRUE(translate->evaluate(0.5f, value));
    // A straight line would reach 2.5 at this time.
    EXPECT_LT(value[0], 2.2f); // slow start
    const Timeline* rotate = nullptr;
    // Searched by type, so the check does not depend on timeline order.
    for (const auto& timeline : animation->getTimelines()) {
        if (timeline->getType() == TimelineType::Rotate) {
            rotate = timeline.get();
        }
    }
    ASSERT_NE(nullptr, rotate);
    ASSERT_TRUE(rotate->evaluate(0.5f, value));
    // Half of 270, as the key has no curve; the short way round would head for -90 and give -45.
    // Angles are not affected by the load scale.
    EXPECT_NEAR(135.0f, value[0], 1e-3f);
}
