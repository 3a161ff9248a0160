/*
 * Checks the pose mathematics of a skeleton without window or files: world transforms, inverse
 * kinematics, skins, region geometry and the ways a child inherits from its parent. Skeletons come
 * from builder text or literal JSON, are parsed into shared data and wrapped in a Skeleton.
 * Setters change local values only, so the tests call updateWorldTransform before reading world
 * positions or bounds. Expected values come from plane geometry on small round numbers.
 */
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/attachments/Attachment.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/IkConstraint.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/Slot.h"
#include "support/SkeletonBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <json/value.h>
#include <string>

using namespace skeleton;

namespace {

// Parses the builder's JSON and atlas straight from memory. The scale multiplies lengths while
// reading, so a bone at x 100 loaded with 0.5 sits at 50.
std::shared_ptr<SkeletonData> load(const SkeletonBuilder& builder, float scale = 1.0f)
{
    return SkeletonJson::readSkeletonData(builder.json(), Atlas::parse(builder.atlas()), scale, "test");
}

// A bone points along its own x axis, so its tip is the local point (length, 0). The result
// reflects the last updateWorldTransform, not setters called since.
void tipOf(const Bone& bone, float& x, float& y)
{
    bone.localToWorld(bone.getData().length, 0.0f, x, y);
}

/// Angles compared as directions, so 180 and -180 agree.
void expectAngle(float expected, float actual)
{
    constexpr float kDegToRad = 0.017453292f;
    // Cosine and sine are both needed: cosine alone would take 90 for -90, and sine alone would
    // take 0 for 180.
    EXPECT_NEAR(std::cos(expected * kDegToRad), std::cos(actual * kDegToRad), 1e-3f) << expected << " vs " << actual;
    EXPECT_NEAR(std::sin(expected * kDegToRad), std::sin(actual * kDegToRad), 1e-3f) << expected << " vs " << actual;
}

} // namespace

TEST(SkeletonPoseTest, ChildFollowsRotatedScaledParent)
{
    SkeletonBuilder builder;
    // The numbers after the parent's name are x, y, rotation, length, scale x and scale y, so the
    // parent stands at (10, 0), turned by 90 degrees and doubled in size.
    builder.bone("root").bone("parent", "root", 10, 0, 90, 0, 2, 2).bone("child", "parent", 5, 0, 0);
    auto data = load(builder);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    Bone* child = skeleton.findBone("child");
    ASSERT_NE(nullptr, child);
    // (5, 0) in the parent's space, scaled by 2 and turned by 90 degrees, from (10, 0).
    EXPECT_NEAR(10.0f, child->getWorldX(), 1e-4f);
    EXPECT_NEAR(10.0f, child->getWorldY(), 1e-4f);
    EXPECT_NEAR(90.0f, child->getWorldRotationX(), 1e-3f);
    EXPECT_NEAR(2.0f, child->getWorldScaleX(), 1e-4f);

    // A negative skeleton scale mirrors the whole pose.
    skeleton.setScaleX(-1.0f);
    skeleton.updateWorldTransform();
    EXPECT_NEAR(-10.0f, child->getWorldX(), 1e-4f);
    EXPECT_NEAR(10.0f, child->getWorldY(), 1e-4f);

    // Local setters move the bone on the next world update.
    skeleton.setScaleX(1.0f);
    skeleton.findBone("parent")->setRotation(0.0f);
    skeleton.updateWorldTransform();
    // With the parent unrotated, the child lies straight along x: 10 + 5 * 2 = 20.
    EXPECT_NEAR(20.0f, child->getWorldX(), 1e-4f);
    EXPECT_NEAR(0.0f, child->getWorldY(), 1e-4f);
    // The setup pose brings back the parent's 90 degrees, which lifts the child to y 10 again.
    skeleton.setBonesToSetupPose();
    skeleton.updateWorldTransform();
    EXPECT_NEAR(10.0f, child->getWorldY(), 1e-4f);
}

// Two bones of length 10 reach as far as 20. The target at (12, 8) is sqrt(208), about 14.4 away,
// so the chain must bend to put its tip there, and it can do so on either side.
TEST(SkeletonPoseTest, TwoBoneIkReachesAReachableTarget)
{
    for (bool bendPositive : {true, false}) {
        SkeletonBuilder builder;
        builder.bone("root").bone("upper", "root", 0, 0, 0, 10).bone("lower", "upper", 10, 0, 0, 10);
        builder.bone("target", "root", 12, 8).ik("reach", {"upper", "lower"}, "target", 1.0f, bendPositive);
        auto data = load(builder);
        ASSERT_TRUE(data);
        Skeleton skeleton(data);
        skeleton.updateWorldTransform();
        float x, y;
        tipOf(*skeleton.findBone("lower"), x, y);
        EXPECT_NEAR(12.0f, x, 1e-2f);
        EXPECT_NEAR(8.0f, y, 1e-2f);
        // The bend direction decides on which side the joint lies.
        const Bone* lower = skeleton.findBone("lower");
        // The origin of the lower bone is the joint. This cross product of the target direction
        // with the joint is negative when the joint lies clockwise of the line to the target. Here
        // it is about -100 or +100, far enough from 0 for rounding not to flip the sign.
        const float cross = 12.0f * lower->getWorldY() - 8.0f * lower->getWorldX();
        EXPECT_EQ(bendPositive, cross < 0.0f);

        // The target moves at run time; a mix of 0 leaves the animated pose.
        skeleton.findBone("target")->setPosition(0.0f, 15.0f);
        skeleton.updateWorldTransform();
        tipOf(*skeleton.findBone("lower"), x, y);
        // A distance of 15 is still within reach, so the tip meets the moved target exactly as
        // before.
        EXPECT_NEAR(0.0f, x, 1e-2f);
        EXPECT_NEAR(15.0f, y, 1e-2f);
        skeleton.findIkConstraint("reach")->setMix(0.0f);
        skeleton.updateWorldTransform();
        tipOf(*skeleton.findBone("lower"), x, y);
        // With the constraint switched off, both bones keep their setup rotation of 0 and lie end
        // to end along x: 10 + 10 = 20.
        EXPECT_NEAR(20.0f, x, 1e-3f);
    }
}

TEST(SkeletonPoseTest, OneBoneIkPointsAtTarget)
{
    SkeletonBuilder builder;
    builder.bone("root").bone("head", "root", 0, 0, 0, 5).bone("look", "root", 0, 30).ik("constraint_head", {"head"}, "look");
    auto data = load(builder);
    Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    // The target is straight above the head's origin, which makes the direction 90 degrees.
    EXPECT_NEAR(90.0f, skeleton.findBone("head")->getWorldRotationX(), 1e-3f);
    EXPECT_NEAR(0.0f, skeleton.findBone("head")->getRotation(), 1e-3f); // local pose untouched
    // The constraint's result goes to a separate applied rotation. Because the local rotation
    // keeps its 0, the next world update starts from the animated pose again rather than from the
    // previous solution.
    EXPECT_NEAR(90.0f, skeleton.findBone("head")->getAppliedRotation(), 1e-3f);
}

TEST(SkeletonPoseTest, SkinsAndAttachmentsByName)
{
    SkeletonBuilder builder;
    builder.bone("root").bone("hand", "root", 0, 0).slot("weapon", "hand", "blade").slot("head", "root", "face");
    // Two skins hold an attachment under the same slot and the same name, "blade", and differ in
    // width. The widths of 10 and 20 therefore tell which skin supplied it.
    builder.region("weapon", "blade", 10, 4, 0, 0, 0xffffffffu, "Dream");
    builder.region("weapon", "blade", 20, 4, 0, 0, 0xff0000ffu, "Dream_knife");
    builder.region("head", "face", 8, 8);
    builder.region("head", "face2", 8, 8);
    auto data = load(builder);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    Slot* weapon = skeleton.findSlot("weapon");
    ASSERT_NE(nullptr, weapon);
    EXPECT_EQ(nullptr, weapon->getAttachment()); // only named skins hold it
    // Choosing a skin also fills the empty slot, because the slot's setup attachment "blade" can
    // now be found.
    ASSERT_TRUE(skeleton.setSkin("Dream"));
    ASSERT_NE(nullptr, weapon->getAttachment());
    EXPECT_FLOAT_EQ(10.0f, static_cast<RegionAttachment*>(weapon->getAttachment())->getWidth());
    ASSERT_TRUE(skeleton.setSkin("Dream_knife"));
    EXPECT_FLOAT_EQ(20.0f, static_cast<RegionAttachment*>(weapon->getAttachment())->getWidth());
    // An unknown skin is refused and the current one stays in place.
    EXPECT_FALSE(skeleton.setSkin("NoSuchSkin"));
    EXPECT_EQ("Dream_knife", skeleton.getSkin()->getName());

    Slot* head = skeleton.findSlot("head");
    Attachment* face = head->getAttachment();
    ASSERT_NE(nullptr, face);
    EXPECT_TRUE(skeleton.setAttachment("head", ""));
    EXPECT_EQ(nullptr, head->getAttachment());
    // A name that cannot be found, of an attachment or of a slot, is answered with false.
    EXPECT_FALSE(skeleton.setAttachment("head", "missing"));
    EXPECT_FALSE(skeleton.setAttachment("noslot", "face"));
    EXPECT_TRUE(skeleton.setAttachment("head", "face2"));
    skeleton.setSlotsToSetupPose();
    // Comparing pointers shows that the setup pose brings back the very same attachment object,
    // not a new copy.
    EXPECT_EQ(face, head->getAttachment());
}

TEST(SkeletonPoseTest, RegionGeometryBoundsAndBoundingBoxes)
{
    SkeletonBuilder builder;
    builder.bone("root").bone("body", "root", 100, 50).slot("picture", "body", "square").slot("hit", "body", "box");
    // At scale 0.5 the 40 by 20 region with offset 5 becomes 20 by 10 with offset 2.5. Its left
    // edge is at 2.5 - 10 = -7.5 and its bottom edge at -5 from the bone.
    builder.region("picture", "square", 40, 20, 5, 0);
    builder.boundingBox("hit", "box", {-10, -10, 10, -10, 10, 10, -10, 10});
    auto data = load(builder, 0.5f);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    auto* square = static_cast<RegionAttachment*>(skeleton.findSlot("picture")->getAttachment());
    ASSERT_NE(nullptr, square);
    EXPECT_FLOAT_EQ(20.0f, square->getWidth());
    EXPECT_FLOAT_EQ(10.0f, square->getHeight());
    // The first corner is the bottom-left one, in the bone's space.
    EXPECT_NEAR(-7.5f, square->getOffset()[0], 1e-4f);
    EXPECT_NEAR(-5.0f, square->getOffset()[1], 1e-4f);
    float x, y, width, height;
    ASSERT_TRUE(skeleton.getBounds(x, y, width, height));
    // The body bone stands at (50, 25) after scaling, so the bounds start at 50 - 7.5 = 42.5 and
    // 25 - 5 = 20.
    EXPECT_NEAR(42.5f, x, 1e-3f);
    EXPECT_NEAR(20.0f, y, 1e-3f);
    EXPECT_NEAR(20.0f, width, 1e-3f);
    EXPECT_NEAR(10.0f, height, 1e-3f);

    // The scaled box reaches 5 from (50, 25), covering x 45 to 55 and y 20 to 30. The first point
    // is inside and the second is 5 too far right.
    EXPECT_EQ(skeleton.findSlot("hit"), skeleton.findBoundingBoxAt(52.0f, 27.0f));
    EXPECT_EQ(nullptr, skeleton.findBoundingBoxAt(60.0f, 25.0f));
    skeleton.findBone("body")->setRotation(45.0f);
    skeleton.updateWorldTransform();
    // Turned by 45 degrees, the box stands on a corner and reaches 5 * sqrt(2), about 7.07, above
    // its centre. A point 6.5 above is inside now but would have been outside the unturned box.
    EXPECT_EQ(skeleton.findSlot("hit"), skeleton.findBoundingBoxAt(50.0f, 31.5f));
}

TEST(SkeletonPoseInheritTest, InheritModesTakeOnlyWhatTheyName)
{
    // A row holds the parent's local transform, the child's own rotation and the child's expected
    // world axes. Both axis angles are kept because a mirrored bone shows only in their
    // difference: x at 180 with y at 90 is mirrored, x at 180 with y at -90 is a plain half turn.
    struct Case {
        const char* mode;
        float parentRotation, parentScaleX, parentScaleY;
        float childRotation;
        float rotationX, rotationY, scaleX;
    };
    // Parent at (10, 0); the child sits 5 along the parent's x axis and is 10 long.
    const Case cases[] = {
        {"normal", 90, 2, 2, 0, 90, 180, 2},
        {"onlyTranslation", 90, 2, 2, 0, 0, 90, 1},
        {"noRotationOrReflection", 90, 2, 2, 0, 0, 90, 2},
        // A parent stretched along its own (turned) axis stretches the child along that line.
        {"noRotationOrReflection", 90, 2, 1, 90, 90, 180, 2},
        {"noRotationOrReflection", 0, -1, 1, 0, 0, 90, 1},
        {"noScale", 90, 2, 2, 0, 90, 180, 1},
        {"noScaleOrReflection", 90, 3, 0.5f, 0, 90, 180, 1},
        // A mirrored parent: noScale keeps the mirror, noScaleOrReflection only the direction.
        {"noScale", 0, -2, 1, 0, 180, 90, 1},
        {"noScaleOrReflection", 0, -2, 1, 0, 180, -90, 1},
    };
    for (const Case& c : cases) {
        char json[1024];
        std::snprintf(json, sizeof json,
                      R"({"bones":[{"name":"root"},)"
                      R"({"name":"parent","parent":"root","x":10,"rotation":%g,"scaleX":%g,"scaleY":%g},)"
                      R"({"name":"child","parent":"parent","x":5,"length":10,"rotation":%g,"transform":"%s"}]})",
                      c.parentRotation, c.parentScaleX, c.parentScaleY, c.childRotation, c.mode);
        // These bones carry no attachments, so loading has to succeed without an atlas.
        auto data = SkeletonJson::readSkeletonData(json, nullptr, 1.0f, "inherit");
        ASSERT_TRUE(data) << c.mode;
        Skeleton skeleton(data);
        skeleton.updateWorldTransform();
        const Bone& parent = *skeleton.findBone("parent");
        const Bone& child = *skeleton.findBone("child");
        float x, y;
        // Maps the child's local position through the full parent transform. For a parent turned
        // by 90 and scaled by 2, (5, 0) lands at (10, 10), whatever the inherit mode is.
        parent.localToWorld(5.0f, 0.0f, x, y);
        SCOPED_TRACE(std::string(c.mode) + " parent rotation " + std::to_string(c.parentRotation));
        EXPECT_NEAR(x, child.getWorldX(), 1e-3f) << "the position always follows the parent";
        EXPECT_NEAR(y, child.getWorldY(), 1e-3f);
        expectAngle(c.rotationX, child.getWorldRotationX());
        expectAngle(c.rotationY, child.getWorldRotationY());
        EXPECT_NEAR(c.scaleX, child.getWorldScaleX(), 1e-3f);

        // Mirroring the whole skeleton mirrors every mode.
        const float rotationX = child.getWorldRotationX();
        skeleton.setScaleX(-1.0f);
        skeleton.updateWorldTransform();
        // Flipping x turns a direction of a degrees into 180 - a, so 0 becomes 180 while 90 stays.
        // The angle was copied beforehand because child refers to the live bone, which this update
        // changes.
        expectAngle(180.0f - rotationX, child.getWorldRotationX());
        EXPECT_NEAR(-x, child.getWorldX(), 1e-3f);
    }

    // Older files name the inherited parts with two flags; newer ones use "inherit".
    auto flags = SkeletonJson::readSkeletonData(
        R"({"bones":[{"name":"root"},{"name":"a","parent":"root","inheritRotation":false},)"
        R"({"name":"b","parent":"root","inheritScale":false},{"name":"c","parent":"root","inherit":"onlyTranslation"}]})",
        nullptr, 1.0f, "flags");
    ASSERT_TRUE(flags);
    // inheritRotation false and inheritScale false each select a mode on their own, matching the
    // longer names used by the newer key.
    EXPECT_EQ(TransformMode::NoRotationOrReflection, flags->findBone("a")->transformMode);
    EXPECT_EQ(TransformMode::NoScale, flags->findBone("b")->transformMode);
    EXPECT_EQ(TransformMode::OnlyTranslation, flags->findBone("c")->transformMode);
}
