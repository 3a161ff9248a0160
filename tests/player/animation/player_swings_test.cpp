#include "platform/skeleton/Animation.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Event.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Timeline.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
float eventTime(const skeleton::Animation& animation, const std::string& name)
{
	if (const skeleton::Timeline* events = animation.getEventTimeline())
		for (const skeleton::Event& event : events->getEvents())
			if (event.getName() == name)
				return event.getTime();
	return -1.0f;
}
} // namespace

// The weapon's sensor follows the weapon bone: while a swing's damage is open the blade must be on
// the side the hero faces (+x before the skeleton is mirrored), or a creature in front walks in
// untouched while the swing strikes the air behind him.
TEST(PlayerSwings, EveryDamageWindowIsInFrontOfTheHero)
{
	skeleton::SkeletonAnimation* node =
		skeleton::SkeletonAnimation::createWithJsonFile("world/animations/Player/skeleton.json",
		                                                 "world/animations/Player/skeleton.atlas", 1.0f);
	ASSERT_NE(node, nullptr);
	skeleton::Skeleton& body = *node->getSkeleton();
	const skeleton::SkeletonData& data = node->getState()->getData().getSkeletonData();
	const skeleton::Bone* weapon = body.findBone("weapon");
	const skeleton::Bone* root = body.findBone("root");
	ASSERT_TRUE(weapon && root);
	for (const char* name : {"Attack1", "Attack2", "Attack3", "Attack4", "Attack5", "Attack6", "Attack7"})
	{
		SCOPED_TRACE(name);
		const skeleton::Animation* swing = data.findAnimation(name);
		ASSERT_NE(swing, nullptr);
		const float start = eventTime(*swing, "damage_start");
		const float stop = eventTime(*swing, "damage_stop");
		ASSERT_GE(start, 0.0f);
		ASSERT_GT(stop, start);
		constexpr int kSamples = 24;
		for (int i = 0; i <= kSamples; ++i)
		{
			const float time = start + (stop - start) * static_cast<float>(i) / kSamples;
			body.setToSetupPose();
			swing->apply(body, time, 1.0f, false);
			body.updateWorldTransform();
			EXPECT_GT(weapon->getWorldX() - root->getWorldX(), 0.0f) << "at " << time << " s";
		}
	}
}
