/*
 * Checks the blend times between the player's animations, first in the tables alone and then as
 * installed on the generated skeleton. A lookup goes by direction and by table, and a pair without
 * an entry yields the caller's fallback or the skeleton's default mix. The last test checks that
 * the generated skeleton has the names the player asks for, so a renamed asset fails here and not
 * during play.
 */
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "player/animation/PlayerAnimationMixes.h"

#include <gtest/gtest.h>

TEST(PlayerAnimationMixes, TablePairsAndTheDefault)
{
	struct Case
	{
		const char* from;
		const char* to;
		bool real;
		float mix;
	};
	// Negative, so it cannot be mistaken for a mix from the table: a row expecting it says that
	// the pair has no entry.
	const float fallback = -1.0f;
	const Case cases[] = {
		{"Run", "WalkNormal", false, 0.5f},
		{"WalkNormal", "Run", false, 0.1f},
		{"Attack1", "Attack3", false, 0.4f},
		{"Attack1", "Attack2", false, 0.2f},
		{"TossingUp", "JumpAirUp", false, 0.4f},
		{"Run", "BarrierSmall", false, 0.3f},
		{"RunKnife", "BarrierSmall", false, 0.2f},
		{"Stand1", "DodgeJumpBack", false, 0.2f},
		{"Hide", "Fall", false, fallback},
		{"Fall", "Hide", false, fallback},
		// The hospital's pairs exist only in its table, on top of all the common ones.
		{"Stand1Real", "WalkSlowReal", false, fallback},
		{"Stand1Real", "WalkSlowReal", true, 0.2f},
		{"HospitalWakeUp", "Stand1Real", true, 0.2f},
		{"Run", "WalkNormal", true, 0.5f},
	};
	// Order matters in a pair: Run to WalkNormal takes 0.5, the way back 0.1. The real flag adds
	// pairs and keeps the common ones, so Run to WalkNormal is 0.5 with it as well.
	for (const Case& c : cases)
		EXPECT_FLOAT_EQ(PlayerAnimationMixes::findMix(c.real, c.from, c.to, fallback), c.mix)
			<< c.from << " -> " << c.to << (c.real ? " (Real)" : "");

	// With a null node nothing is installed and only the number of pairs comes back. The real
	// setup includes the common pairs, 788 + 26 = 814, so adding a pair to a table means changing
	// these numbers.
	EXPECT_EQ(PlayerAnimationMixes::setupAnimationMixes(nullptr), 788);
	EXPECT_EQ(PlayerAnimationMixes::setupRealAnimationMixes(nullptr), 788 + 26);
}

TEST(PlayerAnimationMixes, InstalledOnThePlayerSkeleton)
{
	skeleton::SkeletonAnimation* node =
		skeleton::SkeletonAnimation::createWithJsonFile("world/animations/Player/skeleton.json",
		                                                 "world/animations/Player/skeleton.atlas", 0.2f);
	ASSERT_NE(node, nullptr) << "the generated player skeleton loads";
	// Differs from the table values checked below, so Hide to Fall giving 0.05 shows that the pair
	// really fell through to the default.
	node->setDefaultMix(0.05f);
	PlayerAnimationMixes::setupAnimationMixes(node);
	const skeleton::AnimationStateData& data = node->getState()->getData();
	const skeleton::SkeletonData& skeleton = data.getSkeletonData();
	// The mix data is keyed by animation objects, so both names are looked up in the skeleton
	// first.
	auto mix = [&](const char* from, const char* to) {
		return data.getMix(skeleton.findAnimation(from), skeleton.findAnimation(to));
	};
	EXPECT_FLOAT_EQ(mix("Run", "WalkNormal"), 0.5f);
	EXPECT_FLOAT_EQ(mix("WalkNormal", "Run"), 0.1f);
	EXPECT_FLOAT_EQ(mix("Hide", "Fall"), 0.05f);
}

TEST(PlayerAnimationMixes, GeneratedSkeletonHasEveryNameThePlayerUses)
{
	skeleton::SkeletonAnimation* node =
		skeleton::SkeletonAnimation::createWithJsonFile("world/animations/Player/skeleton.json",
		                                                 "world/animations/Player/skeleton.atlas", 0.2f);
	ASSERT_NE(node, nullptr);
	const skeleton::SkeletonData& data = node->getState()->getData().getSkeletonData();
	// EXPECT lets the loop go on after a miss, so one run lists each missing name. The names must
	// match the skeleton's spelling exactly.
	for (const char* name :
	     {"Stand1", "StandKnife", "Stand1Real", "StandOnEdgeForward", "StandOnEdgeBack", "LookUp", "LookDown", "Hide",
	      "WalkNormal", "WalkSlow", "Run", "RunKnife", "WalkSlowReal", "JumpStart", "JumpStartForward", "JumpAirUp",
	      "JumpAirForward", "JumpLanding", "JumpLandingForward", "JumpDown", "TossingUp", "BarrierSmall",
	      "BarrierTall", "GrabSmall", "GrabTall", "PushForwardSmall", "PushForwardTall", "PullSmall", "PullTall",
	      "ClimbMove", "Crawl", "Lie", "Action", "ActionReal", "DodgeJumpBack", "Fall", "GetUp", "FallBack",
	      "GetUpBack", "LieBack", "FallingDown", "LandingHard", "LieHard", "GetUpHard", "LieBackHard",
	      "GetUpBackHard", "Shake", "Grabbed", "Attack1", "Attack2", "Attack3", "Attack4", "Attack5", "Attack6",
	      "Attack7", "DeathNormal", "DeathNormalBack", "DeathSpike", "DeathLie", "DeathLieBack", "Light",
	      "LightTaking", "LightGiving", "ToPrincess", "ToPrincess2", "HospitalWakeUp", "HospitalFall", "Shovel",
	      "ActionPickUp", "DodgeJumpForward"})
		EXPECT_NE(data.findAnimation(name), nullptr) << name;
	// Events are looked up apart from animations, so an animation that exists does not show that
	// its events do.
	for (const char* name : {"footstep_left", "footstep_right", "action", "climb_start", "climb_stop", "down",
	                         "combo_start", "combo_stop", "damage_start", "damage_stop", "attack_end", "light_flash",
	                         "dash_start", "dash_stop", "landing", "hit_ground", "can_move"})
		EXPECT_NE(data.findEvent(name), nullptr) << name;
	for (const char* name : {"Dream", "Dream_shovel", "Dream_knife", "Real"})
		EXPECT_NE(data.findSkin(name), nullptr) << name;
	for (const char* name : {"weapon", "body_up", "body_down", "head", "light_bone"})
		EXPECT_NE(data.findBone(name), nullptr) << name;
	// The head needs three separate entries: the bone above, this slot and the constraint below.
	EXPECT_NE(data.findSlot("head"), nullptr);
	EXPECT_NE(data.findIkConstraint("constraint_head"), nullptr);
}
