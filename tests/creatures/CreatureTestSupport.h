#pragma once

#include "../objects/ObjectTestSupport.h"

#include "player/Player.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "support/SkeletonBuilder.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace creaturetest
{
using objecttest::Level;

constexpr float kStep = 1.0f / 60.0f;
constexpr float kPlanetRadius = 10.0f;

/// One animation of a test skeleton: its length and its events (name, time).
struct Clip
{
	float duration;
	std::vector<std::pair<std::string, float>> events;
};

/// Writes a skeleton with the bones (name, x, y in points, under "root") and clips under
/// "world/animations/<name>"; answers the scene's "AnimationFile".
inline std::string writeCreatureSkeleton(const std::string& name,
                                         const std::vector<std::pair<std::string, b2Vec2>>& bones,
                                         const std::map<std::string, Clip>& clips)
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 32);
	for (const auto& bone : bones)
		skeleton.bone(bone.first, "root", bone.second.x, bone.second.y);
	for (const auto& clip : clips)
	{
		skeleton.animation(clip.first, clip.second.duration);
		for (const auto& event : clip.second.events)
			skeleton.event(clip.first, event.first, event.second);
	}
	skeleton.write(objecttest::resourceFolder() + "/world/animations/" + name);
	return name + "/skeleton";
}

/// A hit of any type.
class Hit final : public DamageInfo
{
public:
	Hit(int type, float amount) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};

/// A round planet of radius 10 with radial gravity and the game's own player standing on top
/// (its main fixture takes damage).
inline void addPlanetAndPlayer(SceneBuilder& scene)
{
	scene.setRadialGravity(b2Vec2(0.0f, 0.0f), -15.0f);
	const int planet = scene.addBody(0, b2Vec2(0.0f, 0.0f), "planet");
	Json::Value& ground = scene.addCircle(planet, kPlanetRadius, 0.0f);
	ground["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(ground, "IsGround", true);
	SceneBuilder::setStringProperty(ground, "GroundSurfaceType", "GRASS");
	SceneBuilder::setPart(scene.body(planet), "Planet", 0, "MainBody", "Planet_0");

	const int player = scene.addBody(2, b2Vec2(0.0f, kPlanetRadius + 0.85f), "Player");
	scene.body(player)["fixedRotation"] = true;
	Json::Value& main = scene.addBox(player, 0.35f, 0.8f, 1.0f);
	main["filter-groupIndex"] = 1;
	main["name"] = "MainBodyFixture";
	SceneBuilder::setFloat(main, "friction", 0.0f);
	SceneBuilder::setBoolProperty(main, "Damageable", true);
	SceneBuilder::setPart(scene.body(player), "Player", 0, "MainBody", "Player_0");
	Json::Value& image = scene.addImage(player, "", 5.0f, "Player");
	SceneBuilder::setPart(image, "Player", 0, "Player");
	SceneBuilder::setStringProperty(image, "AnimationFile", "Player/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", "Stand1");
	SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);
}

/// A point on the planet's surface at the angle (radians from the top, positive to the right)
/// and height above it; with the body angle that stands upright there.
inline std::pair<b2Vec2, float> onPlanet(float around, float height)
{
	const float r = kPlanetRadius + height;
	return {b2Vec2(r * std::sin(around), r * std::cos(around)), -around};
}

/// A player blow of the kind and serial, as the player's swing makes it.
inline std::unique_ptr<PlayerAttackDamageInfo> blow(int kind, int serial, float damage = 1.0f)
{
	auto info = std::make_unique<PlayerAttackDamageInfo>(nullptr, kind, serial);
	info->damage = damage;
	return info;
}

/// The name of the animation on track 0.
inline std::string animationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}
/// Two static posts far off the planet, a plain one ("Post") and a one-sided platform
/// ("PlatformPost"), whose fixtures stand for what a creature's side probes find.
inline void addProbePosts(SceneBuilder& scene)
{
	for (const bool oneSided : {false, true})
	{
		const std::string name = oneSided ? "PlatformPost" : "Post";
		const int id = oneSided ? 91 : 90;
		const int post = objecttest::addObjectBody(scene, 0, b2Vec2(oneSided ? 40.0f : -40.0f, 40.0f), "Object", id, name);
		Json::Value& fixture = scene.addBox(post, 0.2f, 1.0f, 0.0f);
		objecttest::setFixturePart(fixture, "Object", id, "Post");
		SceneBuilder::setBoolProperty(fixture, "IsOneSidePlatform", oneSided);
	}
}

/// How many of a side's three probe thirds (1 left, 2 right) make a creature's blocked test say
/// a wall stands there when that third alone finds a plain fixture, and when it finds a one-sided
/// platform; a finding must never block the other side.
struct ProbeBlocking
{
	int plain = 0;
	int oneSided = 0;
	bool otherSideBlocked = false;
};

template <typename Blocked>
ProbeBlocking probeBlocking(BodyMovementController* movement, b2Fixture* plain, b2Fixture* platform, int side,
                            Blocked blocked)
{
	ProbeBlocking result;
	for (BodyMovementController::ThirdHit* clear : {movement->leftThirds, movement->rightThirds})
		for (int i = 0; i < 3; ++i)
			clear[i] = BodyMovementController::ThirdHit();
	movement->hitLeft = movement->hitRight = false;
	BodyMovementController::ThirdHit* thirds = side == 1 ? movement->leftThirds : movement->rightThirds;
	for (int third = 0; third < 3; ++third)
	{
		thirds[third].fixture = plain;
		result.plain += blocked(side) ? 1 : 0;
		result.otherSideBlocked = result.otherSideBlocked || blocked(3 - side);
		thirds[third].fixture = platform;
		result.oneSided += blocked(side) ? 1 : 0;
		thirds[third].fixture = nullptr;
	}
	return result;
}

/// The arena's "Post" (a wall) found by each third of either side's probes blocks the monster's way
/// toward that side only; its "PlatformPost" (one-sided) blocks in `oneSidedBlocks` of the thirds.
template <typename Arena>
void expectSideProbesBlock(Arena& arena, int oneSidedBlocks)
{
	ASSERT_NE(arena.monster, nullptr);
	BaseWorldObject* post = arena.level.template find<BaseWorldObject>("Post");
	BaseWorldObject* platform = arena.level.template find<BaseWorldObject>("PlatformPost");
	ASSERT_TRUE(post && platform);
	BodyMovementController* movement = arena.monster->getMovement();
	ASSERT_NE(movement, nullptr);
	const auto blocked = [&](int side) { return arena.monster->isBlockedToward(side); };
	for (int side : {1, 2})
	{
		SCOPED_TRACE(side);
		const ProbeBlocking found = probeBlocking(movement, post->getMainBody()->GetFixtureList(),
		                                          platform->getMainBody()->GetFixtureList(), side, blocked);
		EXPECT_EQ(found.plain, 3);
		EXPECT_EQ(found.oneSided, oneSidedBlocks);
		EXPECT_FALSE(found.otherSideBlocked);
	}
	EXPECT_FALSE(arena.monster->isBlockedToward(0));
}
} // namespace creaturetest
