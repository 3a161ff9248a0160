/*
 * Checks an aura object that plays a light animation once on request and can be moved to a new
 * place and angle. Both tests load the same small scene, find the aura and its skeleton node, and
 * then advance time by hand: the node's own updates drive the light, while the director's
 * scheduler carries out the move.
 */
#include "objects/ObjectTestSupport.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "platform/skeleton/TrackEntry.h"
#include "player/PlayerLightAura.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
// Gravity is zero so that the dynamic body stays at the origin and a change of position can only
// come from moveTo.
SceneBuilder auraScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, 0.0f));
	const int body = addObjectBody(scene, 2, b2Vec2(0.0f, 0.0f), "PlayerLightAura", 3, "PlayerLightAura");
	Json::Value& shape = scene.addBox(body, 0.5f, 0.5f);
	shape["sensor"] = true;
	Json::Value& image = scene.addImage(body, "", 1.0f, "AuraImage");
	SceneBuilder::setPart(image, "PlayerLightAura", 3, "AuraImage");
	SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton("TestAura", {"Light", "Empty"}, 0.5f));
	return scene;
}

std::string animationOf(SkeletonAnimationBody* node)
{
	skeleton::TrackEntry* track = node ? node->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}
} // namespace

TEST(PlayerLightAuraTest, LightsOnceAndSettlesBackToIdle)
{
	Level level(auraScene(), {}, "aura.json");
	auto* aura = level.find<PlayerLightAura>("PlayerLightAura");
	ASSERT_NE(aura, nullptr);
	EXPECT_EQ(aura->getType(), 161);
	SkeletonAnimationBody* node = aura->findSkeletonAnimationByTypeName("AuraImage");
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(aura->getAuraState(), PlayerLightAura::Idle);
	EXPECT_EQ(animationOf(node), "Empty");

	aura->startLight();
	node->update(0.2f);
	// The track entry is kept to compare by address: if the second startLight() began the
	// animation anew, another entry would be expected on the track.
	skeleton::TrackEntry* lighting = node->getCurrent(0);
	aura->startLight();
	EXPECT_EQ(node->getCurrent(0), lighting);
	EXPECT_EQ(aura->getAuraState(), PlayerLightAura::Lighting);
	// After the 0.2 seconds above, another full second takes the light past its end, and the aura
	// goes back to Idle and "Empty" without a further call.
	for (int i = 0; i < 60; ++i)
		node->update(1.0f / 60.0f);
	EXPECT_EQ(aura->getAuraState(), PlayerLightAura::Idle);
	EXPECT_EQ(animationOf(node), "Empty");
}

TEST(PlayerLightAuraTest, AMoveLandsAFrameAfterTheCall)
{
	Level level(auraScene(), {}, "aura-move.json");
	auto* aura = level.find<PlayerLightAura>("PlayerLightAura");
	ASSERT_NE(aura, nullptr);
	SkeletonAnimationBody* node = aura->findSkeletonAnimationByTypeName("AuraImage");
	ASSERT_NE(node, nullptr);
	// The third argument is an angle in radians, not a duration, as the last check shows. The body
	// has not moved when the call returns.
	aura->moveTo(3.0f, 4.0f, 0.5f);
	EXPECT_FLOAT_EQ(aura->getMainBody()->GetPosition().x, 0.0f);
	// The node's actions run with the director's frame once the node is in a running scene.
	node->resume();
	for (int i = 0; i < 3; ++i)
		engine::Director::getInstance()->getScheduler()->update(1.0f / 60.0f);
	EXPECT_FLOAT_EQ(aura->getMainBody()->GetPosition().x, 3.0f);
	EXPECT_FLOAT_EQ(aura->getMainBody()->GetPosition().y, 4.0f);
	EXPECT_FLOAT_EQ(aura->getMainBody()->GetAngle(), 0.5f);
}
