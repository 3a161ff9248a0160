#include "../PlayerTestSupport.h"

#include "level/scenes/LevelInfo.h"
#include "level/logic/ThirdChapterPlanetLevelLogic.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerLightAura.h"

using namespace playertest;

namespace lightflashplay
{
/// The planet with the player and, a little away from it, the hero's light aura as the
/// chapter-three scenes place it, with its generated skeleton.
PlanetScene auraPlanet()
{
	PlanetScene planet;
	SceneBuilder& scene = planet.scene;
	const int aura = scene.addBody(1, b2Vec2(3.0f, kPlanetRadius + 1.0f), "PlayerLightAura");
	Json::Value& box = scene.addBox(aura, 0.5f, 0.5f, 0.0f);
	box["sensor"] = true;
	SceneBuilder::setPart(scene.body(aura), "PlayerLightAura", 0, "MainBody", "PlayerLightAura_0");
	Json::Value& image = scene.addImage(aura, "", 4.0f, "AuraImage");
	SceneBuilder::setPart(image, "PlayerLightAura", 0, "AuraImage");
	SceneBuilder::setStringProperty(image, "AnimationFile", "PlayerLightAura/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", "Empty");
	return planet;
}
} // namespace lightflashplay

// The whole light gesture in a chapter-three level: the Light command raises the light, the
// animation's flash reaches the level, which lights the aura at the hero's hand, and the hero
// stands again when the gesture ends.
TEST(PlayerLightFlashPlay, TheLightCommandLightsTheAuraThroughTheLevel)
{
	PlayerLevel level(lightflashplay::auraPlanet(), "light-flash.json");
	ASSERT_NE(level.player, nullptr);
	ASSERT_NE(level.player->getSkeleton(), nullptr);
	auto* levelWorld = new BaseLevelWorld(level.content.release());
	level.player->setWorld(levelWorld);
	LevelInfo info(3, "light-flash.json", "LightFlashLevel", "", 0, true, false, "");
	auto* logic = new ThirdChapterPlanetLevelLogic(levelWorld);
	logic->setLevelInfo(&info);
	logic->setupLevel();
	PlayerLightAura* aura = logic->getLightAura();
	ASSERT_NE(aura, nullptr);
	aura->setWorld(levelWorld);
	aura->createView();
	SkeletonAnimationBody* auraNode = aura->findSkeletonAnimationByTypeName("AuraImage");
	ASSERT_NE(auraNode, nullptr);
	int flashes = 0;
	logic->lightFlashHook = [&flashes]() { ++flashes; };

	level.frames(30);
	ASSERT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
	ASSERT_EQ(aura->getAuraState(), PlayerLightAura::Idle);
	level.player->sendCommand(PlayerCommandId::Light, nullptr);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::LightAura);

	int litAt = -1, stoodAt = -1;
	for (int frame = 1; frame <= 90 && stoodAt < 0; ++frame)
	{
		level.frames(1);
		auraNode->update(kStep);
		if (litAt < 0 && aura->getAuraState() == PlayerLightAura::Lighting)
			litAt = frame;
		if (level.player->getStateType() == PlayerStateTypeId::Standing)
			stoodAt = frame;
	}
	// The flash comes half way through the one-second gesture, the stand at its end.
	EXPECT_NEAR(litAt, 30, 2) << "the aura lit";
	EXPECT_EQ(flashes, 1) << "the level's light-flash hook ran once";
	EXPECT_NEAR(stoodAt, 61, 2);
	level.frames(1);
	EXPECT_NEAR((aura->getMainBody()->GetPosition() - level.player->getLightBonePosition()).Length(), 0.0f, 0.5f)
	    << "the aura went to the hero's hand";
	logic->release();
	levelWorld->release();
}
