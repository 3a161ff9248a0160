/*
 * Builds the level the larva tests run in: a main body, one chain of part bodies per side, two
 * places to surface, effects for both sides and a skeleton whose events fire at fixed times. The
 * scene function takes the names for both chains from one list, and writes the skeleton file at
 * the moment it names it in the larva's image. Leaving out one named piece gives a test a damaged
 * larva. The event times are a contract with the tests, which step to moments just before and just
 * after them, so moving one here shifts what they see.
 */
#pragma once

#include "../BossStepping.h"

#include "bosses/larva/BossLarva.h"

#include <string>
#include <vector>

namespace bosstest
{
/// The larva's part names, in the order of its chains.
inline const std::vector<std::string>& larvaPartNames()
{
	// Built on the first call and shared afterwards, so the returned reference stays valid between
	// calls. An entry becomes a part name once a side is added: "LarvaNeck" gives "LarvaNeckLeft"
	// and "LarvaNeckRight".
	static const std::vector<std::string> names = {
		"LarvaHead",  "TopMaxilla", "BottomMaxilla", "LarvaNeck",  "LarvaBody1", "LarvaBody2", "LarvaBody3",
		"LarvaBody4", "LarvaBody5", "LarvaTail1",    "LarvaTail2", "LarvaTail3", "LarvaTail4", "LarvaHeart"};
	return names;
}

/// A test skeleton with every bone and animation of the larva; events at known times.
inline std::string writeLarvaSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root");
	const char* bones[] = {"head1",    "head2",    "head3",    "segment1", "segment2",  "segment3", "segment4",
	                       "segment5", "segment6", "segment7", "segment8", "segment9", "segment10", "heart"};
	// Fourteen bones, 12 apart, run from -80 to 76 (-80 + 13 * 12), so no two share a place. Each
	// is turned 10 degrees, which lets a test tell a part that follows its bone from one left at
	// angle 0.
	float x = -80.0f;
	for (const char* bone : bones)
	{
		skeleton.bone(bone, "root", x, 20.0f, 10.0f);
		x += 12.0f;
	}
	skeleton.slot("body", "root", "body").region("body", "body", 16, 16);
	for (const char* name : {"Lie", "Dead", "OnLightDamage"})
		skeleton.animation(name, 1.0f);
	skeleton.animation("OnLightStanEnter", 0.5f);
	skeleton.animation("DiveUp", 1.0f).event("DiveUp", "ground_hit", 0.5f);
	skeleton.animation("DiveDown", 1.0f).event("DiveDown", "ground_hit", 0.5f);
	skeleton.animation("Crawl", 1.0f)
		.event("Crawl", "move_start", 0.1f)
		.event("Crawl", "hit_crawl", 0.3f)
		.event("Crawl", "move_stop", 0.6f);
	skeleton.animation("Growl", 1.0f)
		.event("Growl", "growl_start", 0.2f)
		.event("Growl", "growl_stop", 0.5f)
		.event("Growl", "ground_hit", 0.7f);
	skeleton.animation("AttackBite", 1.0f)
		.event("AttackBite", "move_start", 0.1f)
		.event("AttackBite", "bite", 0.4f)
		.event("AttackBite", "move_stop", 0.5f);
	skeleton.animation("AttackSmash", 1.0f)
		.event("AttackSmash", "smash_start", 0.3f)
		.event("AttackSmash", "ground_hit", 0.6f);
	skeleton.animation("AttackBiteDive", 1.0f)
		.event("AttackBiteDive", "dive_bite_roar", 0.3f)
		.event("AttackBiteDive", "bite", 0.6f);
	skeleton.animation("FlyBirth", 1.0f)
		.event("FlyBirth", "dive_bite_roar", 0.3f)
		.event("FlyBirth", "fly_birth", 0.6f);
	skeleton.animation("OnLightStan", 1.0f)
		.event("OnLightStan", "breath_in", 0.2f)
		.event("OnLightStan", "breath_out", 0.6f);
	skeleton.animation("OnLightRelease", 1.0f)
		.event("OnLightRelease", "smash_start", 0.2f)
		.event("OnLightRelease", "ground_hit", 0.5f);
	skeleton.animation("Rage", 2.0f);
	// Four slams 0.4 s apart: they start at 0.1, 0.5, 0.9 and 1.3 s and land 0.2 s later, the last
	// at 1.5 s, inside the 2 s of the animation.
	for (int hit = 0; hit < 4; ++hit)
		skeleton.event("Rage", "smash_start", 0.1f + hit * 0.4f).event("Rage", "ground_hit", 0.3f + hit * 0.4f);
	skeleton.animation("Death", 1.0f).event("Death", "breath_in", 0.2f).event("Death", "death_cry", 0.4f);
	skeleton.write(objecttest::resourceFolder() + "/world/animations/BossLarvaTest");
	return "BossLarvaTest/skeleton";
}

/// The larva with both chains, two surfacing places, its effects and its skeleton; a part or
/// effect name given as missing is left out. Solid parts collide like the game's (sensors otherwise).
inline void addLarva(SceneBuilder& scene, const std::string& missing = std::string(), bool solidParts = false)
{
	// For "MainBody" the body stays in the scene and merely carries another part name; the other
	// missing pieces are not added at all.
	const int main = addObjectBody(scene, 2, b2Vec2(0.0f, 2.0f), "Larva", 50, "Larva",
	                               missing == "MainBody" ? "Body" : "MainBody");
	scene.body(main)["fixedRotation"] = true;
	Json::Value& box = scene.addBox(main, 1.0f, 1.0f);
	box["filter-groupIndex"] = 1;
	for (const char* side : {"Left", "Right"})
		for (const std::string& part : larvaPartNames())
		{
			const std::string typeName = part + side;
			if (typeName == missing)
				continue;
			const int body = addObjectBody(scene, 1, b2Vec2(0.0f, 2.0f), "Larva", 50, "Larva" + typeName, typeName);
			Json::Value& box = scene.addBox(body, 0.3f, 0.3f);
			// A sensor notices a touch but never pushes. Solid parts also join group 1, and Box2D
			// lets fixtures of the same positive group collide whatever their masks say.
			box["isSensor"] = !solidParts;
			if (solidParts)
				box["filter-groupIndex"] = 1;
		}
	// The x goes into the name to keep the two apart: "LarvaPlace-10" and "LarvaPlace10".
	for (float x : {-10.0f, 10.0f})
		addObjectBody(scene, 0, b2Vec2(x, 0.0f), "Larva", 50, "LarvaPlace" + std::to_string(static_cast<int>(x)), "Place");
	// The effects, dressed with the generated particles.
	const std::pair<const char*, const char*> effects[] = {
		{"HeadSmoke", "boss_larva_head_smoke.plist"}, {"Barf", "boss_larva_barf.plist"},
		{"HeartDust", "boss_larva_heart_dust.plist"}, {"HeartBurst", "boss_larva_heart_burst.plist"},
		{"DeadAura", "boss_larva_dead_aura.plist"},   {"HeartExplosion", "boss_larva_heart_explosion.plist"}};
	for (const auto& effect : effects)
		for (const char* side : {"Left", "Right"})
		{
			// One side goes at a time: "BarfRight" drops that effect and keeps "BarfLeft".
			if (std::string(effect.first) + side == missing)
				continue;
			Json::Value& image = scene.addImage(main, "", 2.0f, std::string(effect.first) + side);
			SceneBuilder::setPart(image, "Larva", 50, "Particles");
			SceneBuilder::setStringProperty(image, "AnimationFile", effect.second);
		}
	if (missing != "skeleton")
	{
		Json::Value& image = scene.addImage(main, "", 1.0f, "Larva");
		SceneBuilder::setPart(image, "Larva", 50, "Larva");
		SceneBuilder::setStringProperty(image, "AnimationFile", writeLarvaSkeleton());
	}
}
} // namespace bosstest
