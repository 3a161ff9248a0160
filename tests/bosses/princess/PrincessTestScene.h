/*
 * Builds the scene that the princess tests load: a floor, her main body, twelve sensor bodies for
 * her parts and, unless asked otherwise, a small skeleton written to the resource folder.
 * addPrincess calls writePrincessSkeleton and stores the name it returns on the main body's image,
 * so the file is in place before a level is made from the scene. The event times set here are the
 * clock the tests reckon with: a run of 0.4 s passes an event at 0.3 s but not one at 0.5 s.
 */
#pragma once

#include "../BossStepping.h"

#include "bosses/princess/BossPrincess.h"

#include <string>

namespace bosstest
{
using namespace objecttest;

/// The twelve part bodies of the princess, by their scene names.
inline const std::vector<std::string>& princessPartNames()
{
	static const std::vector<std::string> names = {
		"HeadBodyLeft",    "HeadBodyRight", "Mouth1",       "Mouth2",       "Mouth3",       "Mouth4",
		"MaxillaBodyLeft", "MaxillaBodyRight", "Arm1BodyLeft", "Arm2BodyLeft", "Arm1BodyRight", "Arm2BodyRight"};
	return names;
}

/// A test skeleton with the princess's bones and animations; events at known times.
inline std::string writePrincessSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root");
	// The thirteen bones stand 10 apart, from head1 at -60 through hand3 at 0 to neck at 60, so no
	// two share a place.
	float x = -60.0f;
	for (const char* bone : {"head1", "head2", "mouth1", "mouth2", "mouth3", "mouth4", "hand3", "hand7",
	                         "hand_finger4", "tail1_bone5", "paw7", "paw3", "neck"})
	{
		skeleton.bone(bone, "root", x, 40.0f, 0.0f);
		x += 10.0f;
	}
	skeleton.slot("body", "root", "body").region("body", "body", 16, 16);
	for (const char* name : {"Walk", "Run"})
		skeleton.animation(name, 1.0f).event(name, "footstep", 0.5f);
	for (const char* name : {"Cry", "StanDarkwave", "Attack2", "AttackPile", "GetStan", "GetUp"})
		skeleton.animation(name, 0.5f);
	skeleton.animation("StanLight", 0.5f).event("StanLight", "cry", 0.1f);
	skeleton.animation("Transformation", 1.0f)
		.event("Transformation", "start_transformation", 0.1f)
		.event("Transformation", "SOUND_BOSS_PRINCESS_SCREAM_SIMPLE", 0.5f);
	skeleton.animation("Attack1", 0.5f).event("Attack1", "swing", 0.1f).event("Attack1", "ground_hit_paw", 0.3f);
	skeleton.animation("AttackTails", 0.5f).event("AttackTails", "ground_hit_tails", 0.3f);
	skeleton.animation("AttackSpikes", 0.5f).event("AttackSpikes", "ground_hit", 0.3f);
	// The events follow the order of a whole grab. A miss is settled at grab_player, 0.3 s, before
	// prepare_to_eat at 0.5 s can come.
	skeleton.animation("GrabAndEat", 1.0f)
		.event("GrabAndEat", "swing", 0.1f)
		.event("GrabAndEat", "grab_player", 0.3f)
		.event("GrabAndEat", "prepare_to_eat", 0.5f)
		.event("GrabAndEat", "eat_player", 0.6f)
		.event("GrabAndEat", "release_player", 0.8f);
	for (const char* name : {"ScreamSimple", "ScreamStan"})
		skeleton.animation(name, 0.5f).event(name, "SOUND_BOSS_PRINCESS_SCREAM_SIMPLE", 0.2f);
	skeleton.animation("ScreamSummon", 0.5f).event("ScreamSummon", "SOUND_BOSS_PRINCESS_SCREAM_SUMMON", 0.2f);
	skeleton.animation("HiddingFromLight", 0.5f).event("HiddingFromLight", "SOUND_BOSS_PRINCESS_MOAN", 0.2f);
	skeleton.animation("TakeDamage", 0.5f).event("TakeDamage", "SOUND_BOSS_PRINCESS_TAKE_DAMAGE", 0.2f);
	skeleton.write(resourceFolder() + "/world/animations/BossPrincessTest");
	return "BossPrincessTest/skeleton";
}

/// The princess standing on a floor (flat gravity) with her part bodies as sensors.
inline void addPrincess(SceneBuilder& scene, bool withSkeleton = true)
{
	addFloor(scene);
	const int main = addObjectBody(scene, 2, b2Vec2(0.0f, 2.0f), "BossPrincess", 60, "BossPrincess");
	scene.body(main)["fixedRotation"] = true;
	Json::Value& box = scene.addBox(main, 1.0f, 1.0f);
	box["filter-groupIndex"] = 1;
	for (const std::string& part : princessPartNames())
	{
		// The body name gets a prefix and the part name does not: Mouth1 becomes the body
		// PrincessMouth1 with the part Mouth1, and the tests look it up as Mouth1.
		const int body = addObjectBody(scene, 1, b2Vec2(0.0f, 2.0f), "BossPrincess", 60, "Princess" + part, part);
		scene.addBox(body, 0.3f, 0.3f)["isSensor"] = true;
	}
	// Without the image the princess is still created but stays inert, a case of its own in the
	// tests.
	if (withSkeleton)
	{
		Json::Value& image = scene.addImage(main, "", 5.0f, "Monster");
		SceneBuilder::setPart(image, "BossPrincess", 60, "Monster");
		SceneBuilder::setStringProperty(image, "AnimationFile", writePrincessSkeleton());
	}
}
} // namespace bosstest
