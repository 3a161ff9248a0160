/*
 * Runs the real player on a planet against a pile, once standing on it and once leaning on its
 * side, to show that only standing makes it crumble. The scene is assembled first, then loaded as
 * a level and stepped frame by frame while the test notes when the pile changes state. Dust,
 * sounds, the pile's body and the player's height are then compared with what each case should
 * give.
 */
#include "../../player/PlayerTestSupport.h"

#include "objects/breakables/DestructiblePile.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"

#include <utility>

using namespace playertest;

namespace
{
/// The planet with a pile on it: under the player's feet, or at its side as a wall it leans on.
struct PileOnPlanet
{
	PlanetScene planet;

	explicit PileOnPlanet(bool underThePlayer)
	{
		SceneBuilder& scene = planet.scene;
		// In both cases the centre is raised by the same amount as the box's second size, 0.3 or
		// 0.6, so the pile rests on the planet's surface.
		const b2Vec2 at = underThePlayer ? b2Vec2(0.0f, kPlanetRadius + 0.3f) : b2Vec2(0.86f, kPlanetRadius + 0.6f);
		const int pile = scene.addBody(0, at, "Pile");
		Json::Value& box = underThePlayer ? scene.addBox(pile, 1.0f, 0.3f, 0.0f) : scene.addBox(pile, 0.5f, 0.6f, 0.0f);
		box["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(box, "IsGround", true);
		SceneBuilder::setStringProperty(box, "GroundSurfaceType", "STONE");
		SceneBuilder::setPart(box, "DestructiblePile", 7, "Main");
		SceneBuilder::setPart(scene.body(pile), "DestructiblePile", 7, "MainBody", "Pile_7");
		SceneBuilder::setStringProperty(scene.body(pile), "CustomProperty", "{\"DestructingTime\": 0.3}");
		// Dressed with the generated picture and dust, as the levels dress it.
		Json::Value& picture = scene.addImage(pile, "textures/objects/destructible_pile.png", 1.0f, "Image");
		SceneBuilder::setPart(picture, "DestructiblePile", 7, "Image");
		const std::pair<const char*, const char*> dusts[] = {
			{"Dust", "pile_dust.plist"}, {"Destroy", "pile_destroy.plist"}, {"LandingDust", "pile_landing_dust.plist"}};
		for (const auto& dust : dusts)
		{
			Json::Value& image = scene.addImage(pile, "", 2.0f, dust.first);
			SceneBuilder::setPart(image, "DestructiblePile", 7, "Particles");
			SceneBuilder::setStringProperty(image, "AnimationFile", dust.second);
			SceneBuilder::setStringProperty(image, "AnimationName", "Off");
		}
		// Starts the player above the pile so that it falls and really lands on it. In the side
		// case the player keeps the position the planet scene gave it.
		if (underThePlayer)
			SceneBuilder::setVector(scene.body(planet.player), "position", b2Vec2(0.0f, kPlanetRadius + 1.9f));
	}
};
} // namespace

TEST(DestructiblePilePlayerTest, TheRealPlayerStandingOnItBringsItDownButLeaningOnItDoesNot)
{
	for (bool under : {true, false})
	{
		SCOPED_TRACE(under ? "standing on it" : "leaning on its side");
		PileOnPlanet scene(under);
		PlayerLevel level(scene.planet, under ? "pile_under.json" : "pile_side.json");
		ASSERT_NE(level.player, nullptr);
		auto* pile = dynamic_cast<DestructiblePile*>(level.content->findObjectByName("Pile"));
		ASSERT_NE(pile, nullptr);
		// The view is created before the lookups below, which need the picture and the dust to be
		// there.
		pile->setWorld(level.world);
		pile->createView();

		ASSERT_NE(pile->findSprite("Image"), nullptr);
		engine::ParticleSystem* landingDust = pile->findParticles("LandingDust");
		engine::ParticleSystem* dust = pile->findParticles("Dust");
		engine::ParticleSystem* destroyDust = pile->findParticles("Destroy");
		ASSERT_TRUE(landingDust && dust && destroyDust) << "the generated dust is found";
		bool dustWhileCrumbling = false;
		bool landingPuff = false;
		// For both frame numbers -1 means that it has not happened yet, so only the first frame of
		// each change is recorded.
		int crumbling = -1;
		int collapsed = -1;
		float carriedAt = 0.0f;
		for (int frame = 0; frame < 150; ++frame)
		{
			level.frames(1);
			if (crumbling < 0 && pile->getState() >= 1)
			{
				crumbling = frame;
				// The puff is sampled in the very frame the crumbling starts, since it may be over
				// by the end of the loop.
				landingPuff = landingDust->isActive();
			}
			// Twelve frames are 0.2 s, well inside the 0.3 s the pile holds, so the height and the
			// dust are read while it still carries the player.
			if (crumbling >= 0 && frame == crumbling + 12)
			{
				carriedAt = level.height();
				dustWhileCrumbling = dust->isActive();
			}
			if (collapsed < 0 && pile->getState() == 2)
				collapsed = frame;
		}
		const int landings = level.sounds->count(RecordingSoundEngine::Call::Started, "DESTRUCTIBLE_PILE_LANDING");
		if (!under)
		{
			EXPECT_EQ(crumbling, -1) << "touching its side never starts it";
			EXPECT_FALSE(landingDust->isActive());
			EXPECT_EQ(landings, 0);
			EXPECT_TRUE(pile->getMainBody()->IsEnabled());
			continue;
		}
		// A failed assertion here leaves the whole test, so the leaning case would not run either.
		ASSERT_GE(crumbling, 0) << "the player landed and stood on it";
		EXPECT_EQ(landings, 1);
		// 0.3 s at 60 frames a second is 18 frames, with one frame allowed for rounding. A pile
		// that never collapsed leaves collapsed at -1, and the negative difference fails the
		// check.
		EXPECT_NEAR(collapsed - crumbling, 18, 1) << "it holds for its 0.3 s";
		EXPECT_GT(carriedAt, 1.0f) << "while crumbling it still carries the player";
		EXPECT_TRUE(landingPuff) << "a puff where the player landed";
		EXPECT_TRUE(dustWhileCrumbling) << "dust trickles while it crumbles";
		EXPECT_FALSE(pile->getMainBody()->IsEnabled());
		EXPECT_FALSE(dust->isActive());
		EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Started, "DESTRUCTIBLE_PILE_DESTROY"), 1);
		// The player dropped to the planet where the pile was.
		EXPECT_LT(level.height(), 1.0f);
	}
}
