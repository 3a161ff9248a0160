#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace flymonsterskeleton
{
const char* const kFolder = "world/animations/creatures/FlyMonster";

/// The lowest drawn point of the posed skeleton (its pictures' corners), in skeleton units.
float lowestDrawnPoint(const skeleton::Skeleton& posed)
{
	float lowest = 1.0e9f;
	for (const auto& slot : posed.getSlots())
	{
		const skeleton::Attachment* attachment = slot->getAttachment();
		if (!attachment || attachment->getType() != skeleton::AttachmentType::Region)
			continue;
		float corners[8];
		static_cast<const skeleton::RegionAttachment*>(attachment)->computeWorldVertices(slot->getBone(), corners);
		for (int i = 1; i < 8; i += 2)
			lowest = std::min(lowest, corners[i]);
	}
	return lowest;
}

/// The scenes stand a skeleton on the ground by the lowest of its pictures, reckoned from its bones'
/// offsets alone: the bones the hit bodies follow must not reach below it, or the bodies ride
/// inside the planet.
TEST(FlyMonsterSkeleton, TheTentacleTipsHangAtThePicturesFootAndLashForwardInTheirWindows)
{
	skeleton::SkeletonAnimation* node = skeleton::SkeletonAnimation::createWithJsonFile(
		std::string(kFolder) + "/skeleton.json", std::string(kFolder) + "/skeleton.atlas");
	ASSERT_NE(node, nullptr);
	skeleton::Skeleton& posed = *node->getSkeleton();
	posed.setToSetupPose();
	posed.updateWorldTransform();
	const float foot = lowestDrawnPoint(posed);
	const skeleton::Bone* body = posed.findBone("body");
	ASSERT_NE(body, nullptr);
	for (const char* name : {"damage_bone1", "damage_bone2"})
	{
		const skeleton::Bone* tip = posed.findBone(name);
		ASSERT_NE(tip, nullptr) << name;
		// Unturned bones: the offsets the scenes reckon with are where the tips are.
		EXPECT_FLOAT_EQ(tip->getParent()->getAppliedRotation(), 0.0f) << name;
		EXPECT_NEAR(tip->getWorldY(), foot, 1.0f) << name;
	}

	// Mid-window each tentacle is out in front (the flier faces -x) and off the ground.
	const skeleton::Animation* attack = node->getSkeletonData()->findAnimation("Attack");
	ASSERT_NE(attack, nullptr);
	const struct
	{
		const char* bone;
		float time;
	} windows[] = {{"damage_bone1", 0.2f}, {"damage_bone2", 1.0f}};
	for (const auto& window : windows)
	{
		posed.setToSetupPose();
		attack->apply(posed, window.time, 1.0f, false);
		posed.updateWorldTransform();
		const skeleton::Bone* tip = posed.findBone(window.bone);
		EXPECT_LT(tip->getWorldX(), body->getWorldX() - 35.0f) << window.bone;
		EXPECT_GT(tip->getWorldY(), foot + 10.0f) << window.bone;
	}
}
} // namespace flymonsterskeleton
