#pragma once

#include "../BossStepping.h"

#include "bosses/other/BossOther.h"
#include "bosses/other/BossOtherState.h"
#include "engine/base/RandomHelper.h"
#include "player/Player.h"
#include "player/damage/PlayerAttackDamageInfo.h"

#include <box2d/b2_body.h>

#include <memory>
#include <string>

namespace bosstest
{
using namespace objecttest;

/// A test skeleton with every animation of the Other boss (0.5 s each) and the events his
/// listeners know, at known times.
inline std::string writeBossOtherSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").bone("shovel", "root", 20.0f, 40.0f).bone("wave", "root");
	skeleton.slot("body", "root", "body").region("body", "body", 16, 16);
	for (int state = 0; state < BossOtherState::None; ++state)
		skeleton.animation(BossOtherState::animationOf(state), 0.5f);
	skeleton.event("WalkNormal", "leftFootstep", 0.1f).event("Run", "rightFootstep", 0.1f);
	skeleton.event("Dash", "dash_start", 0.1f).event("Dash", "dash_stop", 0.3f);
	skeleton.event("Attack3", "dash_start", 0.1f);
	skeleton.event("Attack1", "damage_start", 0.1f).event("Attack1", "damage_stop", 0.3f);
	skeleton.event("Transform", "change_skin", 0.2f);
	// The wave's edge runs far out at once: how far it reaches is the tests' to choose by distance.
	skeleton.translateKey("DarkWave", "wave", 0.0f, 0.0f, 0.0f).translateKey("DarkWave", "wave", 0.05f, 100000.0f, 0.0f);
	skeleton.event("DarkWave", "wave_start", 0.1f).event("DarkWave", "wave_stop", 0.4f);
	skeleton.event("Sphere", "create_bomb", 0.1f).event("Sphere", "bomb_start_fly", 0.3f);
	skeleton.write(resourceFolder() + "/world/animations/BossOtherTest");
	return "BossOtherTest/skeleton";
}

/// The Other boss standing on a floor at x (flat gravity), with a sword body; without the image
/// when asked.
inline void addBossOther(SceneBuilder& scene, float x, const std::string& name = "BossOther", int id = 70,
                         bool withImage = true)
{
	const int body = addObjectBody(scene, 2, b2Vec2(x, 1.3f), "BossOther", id, name);
	scene.body(body)["fixedRotation"] = true;
	Json::Value& main = scene.addBox(body, 0.35f, 0.8f, 1.0f);
	main["filter-groupIndex"] = 1;
	setFixturePart(main, "BossOther", id, "Main", "GroundFixture");
	if (withImage)
	{
		Json::Value& image = scene.addImage(body, "", 5.0f, "BossOtherImage");
		SceneBuilder::setPart(image, "BossOther", id, "BossOtherImage");
		SceneBuilder::setStringProperty(image, "AnimationFile", writeBossOtherSkeleton());
		SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);
	}
	const int sword = addObjectBody(scene, 1, b2Vec2(x, 1.35f), "BossOther", id, name + "Sword", "SwordBody");
	scene.addBox(sword, 0.1f, 0.6f)["sensor"] = true;
}

inline SceneBuilder bossOtherScene(float playerX = -8.0f, bool withImage = true)
{
	SceneBuilder scene;
	// The floor of addFloor, on grass (footsteps need a surface).
	const int floor = scene.addBody(0, b2Vec2(0.0f, 0.0f), "Floor1");
	SceneBuilder::setPart(scene.body(floor), "Object", 1, "MainBody", "floor_1");
	Json::Value& ground = scene.addBox(floor, 30.0f, 0.5f);
	ground["filter-groupIndex"] = 1;
	SceneBuilder::setPart(ground, "Object", 1, "Ground");
	SceneBuilder::setBoolProperty(ground, "IsGround", true);
	SceneBuilder::setStringProperty(ground, "GroundSurfaceType", "GRASS");
	addBossOther(scene, 0.0f, "BossOther", 70, withImage);
	addRealPlayer(scene, b2Vec2(playerX, 1.35f));
	return scene;
}

/// The boss and the player of a loaded scene.
struct BossOtherFight
{
	explicit BossOtherFight(const SceneBuilder& scene = bossOtherScene()) : level(scene)
	{
		engine::RandomHelper::seed(7);
		boss = level.find<BossOther>("BossOther");
		player = level.find<Player>("Player");
		skeleton = boss ? boss->getSkeleton() : nullptr;
	}

	void play(float seconds) { run(level, skeleton, seconds); }
	void hit(float damage = 1.0f)
	{
		PlayerAttackDamageInfo info(nullptr, 0, 1);
		info.damage = damage;
		boss->takeDamage(&info);
	}
	/// A hit that lands while he walks, then the end of his TakeDamage animation.
	void countedHit()
	{
		boss->startWalk();
		hit();
		boss->onAnimationComplete(0, 1);
	}

	Level level;
	BossOther* boss = nullptr;
	Player* player = nullptr;
	SkeletonAnimationBody* skeleton = nullptr;
};
} // namespace bosstest
