#pragma once

#include "objects/ObjectTestSupport.h"

#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/otherbro/OtherBro.h"
#include "player/Player.h"
#include "world/display/SkeletonAnimationBody.h"

#include <string>

namespace bosstest
{
using namespace objecttest;

/// The other brother standing on a floor (flat gravity), with his generated skeleton and, when
/// asked, a sword body. skeleton empty: no image at all.
inline void addOtherBro(SceneBuilder& scene, const b2Vec2& at, bool sword = true,
                        const std::string& skeleton = "OtherBro/skeleton")
{
	const int body = addObjectBody(scene, 2, at, "OtherBro", 30, "OtherBro");
	scene.body(body)["fixedRotation"] = true;
	Json::Value& main = scene.addBox(body, 0.35f, 0.8f, 1.0f);
	main["filter-groupIndex"] = 1;
	setFixturePart(main, "OtherBro", 30, "Main");
	if (!skeleton.empty())
	{
		Json::Value& image = scene.addImage(body, "", 5.0f, "Other");
		SceneBuilder::setPart(image, "OtherBro", 30, "Other");
		SceneBuilder::setStringProperty(image, "AnimationFile", skeleton);
		SceneBuilder::setStringProperty(image, "AnimationName", "StandEmptyNormal");
		SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);
	}
	if (sword)
	{
		const int blade = addObjectBody(scene, 1, at, "OtherBro", 30, "OtherBroSword", "SwordBody");
		Json::Value& shape = scene.addBox(blade, 0.1f, 0.6f);
		shape["sensor"] = true;
	}
}

/// A bomb hanging at a place (flat gravity), with its generated skeleton.
inline void addBomb(SceneBuilder& scene, const b2Vec2& at, int id = 40, const std::string& name = "Bomb")
{
	const int body = addObjectBody(scene, 2, at, "BossOtherBomb", id, name);
	Json::Value& ball = scene.addCircle(body, 0.3f, 1.0f);
	ball["filter-groupIndex"] = 1;
	setFixturePart(ball, "BossOtherBomb", id, "Main");
	Json::Value& image = scene.addImage(body, "", 5.0f, "BossOtherBombImage");
	SceneBuilder::setPart(image, "BossOtherBomb", id, "BossOtherBombImage");
	SceneBuilder::setStringProperty(image, "AnimationFile", "BossOtherBomb/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", "Fly");
	SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);
}

/// The game's player, with its generated skeleton.
inline void addRealPlayer(SceneBuilder& scene, const b2Vec2& at, float angle = 0.0f)
{
	const int player = scene.addBody(2, at, "Player", angle);
	scene.body(player)["fixedRotation"] = true;
	Json::Value& main = scene.addBox(player, 0.35f, 0.8f, 1.0f);
	main["filter-groupIndex"] = 1;
	main["name"] = "MainBodyFixture";
	SceneBuilder::setPart(scene.body(player), "Player", 0, "MainBody", "Player_0");
	Json::Value& image = scene.addImage(player, "", 5.0f, "Player");
	SceneBuilder::setPart(image, "Player", 0, "Player");
	SceneBuilder::setStringProperty(image, "AnimationFile", "Player/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", "Stand1");
	SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);
}

/// Plays the skeleton on by that many seconds in frame-sized slices (its events and ends fire).
inline void play(SkeletonAnimationBody* skeleton, float seconds)
{
	for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
		skeleton->update(1.0f / 60.0f);
}

inline std::string animationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

} // namespace bosstest
