/*
 * Tests the moon's comet and its blast in one small scene. The comet is thrown by a reset, falls
 * under gravity and burns out when it meets ground, which it reports once; a floor that is not
 * ground leaves it flying. The blast is placed, armed and disarmed by hand. For both, damage is
 * read through one helper, where 0 means harmless and 1 means it hurts.
 */
#include "../BossStepping.h"

#include "bosses/moon/BossMoonComet.h"
#include "bosses/moon/BossMoonCometBoom.h"
#include "world/damage/DamageInfo.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

#include <memory>

using namespace objecttest;
using namespace bosstest;

namespace
{
/// A comet dressed as the levels dress it, a plain floor (not ground) under it, ground 30 m away,
/// and a blast.
SceneBuilder cometScene()
{
	// The two floors lie 30 m apart so that the comet can touch one without the other. The blast
	// gets no particles on purpose, so arming it has to work without them.
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, false, 1, b2Vec2(0.0f, 0.0f));
	addFloor(scene, true, 2, b2Vec2(30.0f, 0.0f));
	const int comet = addObjectBody(scene, 2, b2Vec2(0.0f, 3.0f), "BossMoonComet", 20, "Comet");
	Json::Value& fixture = scene.addCircle(comet, 0.3f);
	fixture["name"] = "MainFixture";
	fixture["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(scene.body(comet), "IsGravityApplicable", true);
	Json::Value& image = scene.addImage(comet, "textures/objects/boss_moon_comet.png", 2.0f, "Image");
	SceneBuilder::setPart(image, "BossMoonComet", 20, "Image");
	Json::Value& trail = scene.addImage(comet, "", 1.0f, "BossCometParticles");
	SceneBuilder::setPart(trail, "BossMoonComet", 20, "Particles");
	SceneBuilder::setStringProperty(trail, "AnimationFile", "boss_moon_comet_trail.plist");
	const int boom = addObjectBody(scene, 0, b2Vec2(10.0f, 10.0f), "BossMoonCometBoom", 21, "CometBoom");
	scene.addCircle(boom, 2.0f)["isSensor"] = true;
	return scene;
}

float damageOf(DamageEntity* dealer, int expectedType)
{
	// The info is owned here and freed on return. With none at all the result is -1, so a check
	// for 0 also proves that the object still answers, with the right type and no damage.
	std::unique_ptr<DamageInfo> info(dealer->getDamageInfo(nullptr));
	if (!info)
		return -1.0f;
	EXPECT_EQ(info->getType(), expectedType);
	return info->getDamage();
}
} // namespace

TEST(BossMoonCometTest, BurnsOutOnlyWhenItReachesTheGround)
{
	Level level(cometScene());
	auto* comet = level.find<BossMoonComet>("Comet");
	ASSERT_NE(comet, nullptr);
	EXPECT_EQ(comet->getType(), 54);
	auto* image = comet->findSprite("Image");
	ASSERT_NE(image, nullptr);
	ASSERT_NE(comet->findParticles("BossCometParticles"), nullptr);
	EXPECT_EQ(comet->getState(), 1) << "a comet waits, burnt out, for the script's first throw";
	EXPECT_FALSE(comet->getMainBody()->IsEnabled());
	EXPECT_FLOAT_EQ(damageOf(comet, 0), 0.0f);
	int impacts = 0;
	comet->onImpact = [&] { ++impacts; };

	comet->reset();
	EXPECT_EQ(comet->getState(), 0);
	EXPECT_TRUE(comet->getMainBody()->IsEnabled());
	EXPECT_EQ(image->getOpacity(), 255);
	EXPECT_FLOAT_EQ(damageOf(comet, 0), 1.0f);
	// Long enough for the comet to drop from 3 m and come to rest on the plain floor.
	level.steps(90);
	EXPECT_EQ(comet->getState(), 0) << "the floor is not ground";
	EXPECT_GT(comet->getMainBody()->GetPosition().y, 0.5f) << "it lies on the floor";
	EXPECT_EQ(impacts, 0);
	// Called while the comet already flies, this must change nothing; the first reset brought it
	// out of state 1.
	comet->reset();
	EXPECT_EQ(comet->getState(), 0) << "a reset keeps a flying comet flying";

	comet->getMainBody()->SetTransform(b2Vec2(30.0f, 3.0f), 0.0f);
	// After lying on the floor the comet may have gone to sleep, and moving it would not wake it.
	comet->getMainBody()->SetAwake(true);
	level.steps(90);
	EXPECT_EQ(comet->getState(), 1);
	EXPECT_EQ(impacts, 1);
	EXPECT_EQ(level.started("BOSS_MOON_COMET_FALL"), 1);
	EXPECT_FALSE(comet->getMainBody()->IsEnabled());
	EXPECT_FLOAT_EQ(damageOf(comet, 0), 0.0f);
	// The comet is now in state 1 with its body off, so further steps must not report a second
	// impact.
	level.steps(30);
	EXPECT_EQ(impacts, 1) << "once per throw";
}

// State 1 is burnt out and 0 is flying. Anything other than a known state, be it a missing value
// or 7, leaves the comet flying, while a saved 1 puts it out and turns its body off.
TEST(BossMoonCometTest, SavesWhetherItFlies)
{
	Level level(cometScene());
	auto* comet = level.find<BossMoonComet>("Comet");
	ASSERT_NE(comet, nullptr);
	EXPECT_EQ(savedState(comet), member("State", 1));
	loadState(comet, Json::Value(Json::objectValue));
	EXPECT_EQ(comet->getState(), 0) << "a missing state throws it again";
	loadState(comet, member("State", 7));
	EXPECT_EQ(comet->getState(), 0);
	loadState(comet, member("State", 1));
	EXPECT_EQ(comet->getState(), 1);
	EXPECT_FALSE(comet->getMainBody()->IsEnabled());
}

TEST(BossMoonCometBoomTest, HurtsOnlyWhileArmedAndJumpsWhereItIsPlaced)
{
	Level level(cometScene());
	auto* boom = level.find<BossMoonCometBoom>("CometBoom");
	ASSERT_NE(boom, nullptr);
	EXPECT_EQ(boom->getType(), 55);
	EXPECT_FALSE(boom->isStateSaved());
	EXPECT_FLOAT_EQ(damageOf(boom, 8), 0.0f);
	// Besides the body, the previous and the rendered pose take the new place. Otherwise the blast
	// would be drawn sliding over from (10, 10), where the scene put it, instead of appearing at
	// (3, 4).
	boom->place(3.0f, 4.0f, 0.5f);
	const BodyUserData* pose = BodyUserData::of(boom->getMainBody());
	ASSERT_NE(pose, nullptr);
	EXPECT_FLOAT_EQ(pose->previousX, 3.0f);
	EXPECT_FLOAT_EQ(pose->renderedY, 4.0f);
	EXPECT_FLOAT_EQ(pose->previousAngle, 0.5f);
	boom->explode();
	EXPECT_FLOAT_EQ(damageOf(boom, 8), 1.0f) << "armed without an emitter all the same";
	boom->disarm();
	EXPECT_FLOAT_EQ(damageOf(boom, 8), 0.0f);
}
