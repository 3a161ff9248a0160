/*
 * Loads the skeleton of each creature in a table and checks that the listed bones, animations and
 * events can be found in it, and that the animations have a length. The table is kept by hand,
 * apart from the creatures' own code, so a name newly used there has to be added here to be
 * checked.
 */
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// An empty list just skips its check: "PrincessFog" lists no bones and no events, yet its files
// must still load and its animations be found.
struct Expected
{
	const char* folder;
	std::vector<const char*> bones;
	std::vector<const char*> animations;
	std::vector<const char*> events;
};
} // namespace

// The generated pictures carry every name the creatures' code asks their skeletons for.
TEST(CreatureSkeletons, EveryNameTheCreaturesUseIsInTheirGeneratedSkeleton)
{
	// Names are looked up exactly as spelt, "TranformationMask" included, so one changed here must
	// change in the skeleton as well.
	const Expected creatures[] = {
		{"Headless",
		 {"headless_weapon", "headless_weapon2"},
		 {"Sit", "GetUp", "Stand", "Walk", "Attack", "TakeDamage", "Die", "Dead", "Resurrect"},
		 {"attack_left_start", "attack_left_end", "attack_right_start", "attack_right_end"}},
		{"HeadlessFast",
		 {"hand4"},
		 {"Sit", "GetUp", "Stand", "Walk", "Attack", "TakeDamage", "Die", "Dead", "Dash"},
		 {"attack_start", "attack_stop", "dash_start", "dash_stop"}},
		{"Priest",
		 {"fist1", "stick"},
		 {"Stay", "Walk", "Turn", "AttackClose", "AttackDistance", "Resurrect", "Death", "Dead"},
		 {"BreathIn", "BreathOut", "leftFootstep", "rightFootstep", "attack_start", "attack_end"}},
		{"Unborn",
		 {"fist", "fist2"},
		 {"Birth", "Wait", "Walk", "Run", "AttackSimple", "AttackJump", "TakeDamage"},
		 {"impact", "damage_start", "damage_end", "move_start", "move_end"}},
		{"LarvaSmall",
		 {"bone", "bone2", "bone3", "bone4", "bone5", "bone6", "head1", "head2"},
		 {"Birth", "Lie", "Crawl", "Turning", "AttackBite", "Damage", "Death", "Dead"},
		 {"birth_scream", "move_start", "move_stop", "turn", "attack_start", "attack_end"}},
		{"LarvaFly", {}, {"Birth", "Fly", "AttackStart", "Attack", "Die", "Dead"}, {"awake"}},
		{"Princess",
		 {},
		 {"Wait", "Cry", "Walk1", "Walk2", "Walk3", "TakeDamage", "Transformation2"},
		 {"crack"}},
		{"PrincessHuman",
		 {},
		 {"Lie", "Falling", "Cry", "Transformation", "Wait"},
		 {"crack", "impact", "SOUND_PRINCESS_FALL", "landing", "start_transformation"}},
		{"PrincessFog", {}, {"TranformationMask", "Empty"}, {}},
		{"ArmorMonster",
		 {"arm6", "arm3"},
		 {"Wait", "Walk", "Attack", "DamageBlock", "StanIn", "Stan", "DamageTake", "StanOut", "Die", "Dead"},
		 {"damage_arm1_start", "damage_arm1_stop", "damage_arm2_start", "damage_arm2_stop", "hit_ground"}},
		{"FlyMonster",
		 {"damage_bone1", "damage_bone2"},
		 {"Sit", "Wait", "Walk", "Attack", "TakeDamage", "Die", "Dead"},
		 {"damage_tentacle1_start", "damage_tentacle1_stop", "damage_tentacle2_start", "damage_tentacle2_stop",
		  "air_start", "air_stop"}},
	};
	for (const Expected& creature : creatures)
	{
		// Names such as "Dead" occur in many skeletons, so a failure has to tell the folder too.
		SCOPED_TRACE(creature.folder);
		const std::string folder = std::string("world/animations/creatures/") + creature.folder;
		skeleton::SkeletonAnimation* node =
			skeleton::SkeletonAnimation::createWithJsonFile(folder + "/skeleton.json", folder + "/skeleton.atlas");
		// Stops the whole test, leaving later creatures unchecked, because the next line reads
		// through the node. A missing bone or event is only noted and the loop goes on.
		ASSERT_NE(node, nullptr);
		const skeleton::SkeletonData& data = *node->getSkeletonData();
		for (const char* bone : creature.bones)
			EXPECT_NE(data.findBone(bone), nullptr) << bone;
		for (const char* animation : creature.animations)
		{
			const skeleton::Animation* found = data.findAnimation(animation);
			ASSERT_NE(found, nullptr) << animation;
			// Finding the name is not enough, as an animation without any length would be found
			// too.
			EXPECT_GT(found->getDuration(), 0.0f) << animation;
		}
		for (const char* event : creature.events)
			EXPECT_NE(data.findEvent(event), nullptr) << event;
	}
}
