/*
 * Walks the player over the top of a small planet, through one tuft of grass and back, checking
 * which way the tuft bends and that it lets the player pass. Progress is compared as an angle
 * round the planet. After each world step the test advances both skeletons by hand, and the tuft
 * has to settle between the two passes.
 */
#include "../ObjectTestSupport.h"

#include "../../player/PlayerTestSupport.h"
#include "media/sound/SoundIds.h"
#include "objects/scenery/AnimatedGrass.h"
#include "player/Player.h"

namespace
{
constexpr float kGrassAngle = 0.15f;

/// The real player on top of a small planet and a tuft of the generated grass a step to its
/// right, its x axis along the way round.
SceneBuilder grassWalkScene()
{
	playertest::PlanetScene planet;
	SceneBuilder& scene = planet.scene;
	const b2Vec2 up(std::sin(kGrassAngle), std::cos(kGrassAngle));
	const int body = objecttest::addObjectBody(scene, 0, (playertest::kPlanetRadius + 0.5f) * up, "AnimatedGrass", 3,
	                                           "Grass");
	// Turning by -0.15 rad brings the body's y axis onto up, so its x axis points right along the
	// ground, which the two expected bends depend on.
	SceneBuilder::setFloat(scene.body(body), "angle", -kGrassAngle);
	Json::Value& tuft = scene.addBox(body, 0.3f, 0.5f);
	tuft["filter-groupIndex"] = 1;
	objecttest::setFixturePart(tuft, "AnimatedGrass", 3, "Main");
	Json::Value& image = scene.addImage(body, "", 1.0f, "grass");
	SceneBuilder::setPart(image, "AnimatedGrass", 3, "Image");
	SceneBuilder::setStringProperty(image, "AnimationFile", "scenery/AnimatedGrass/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", "grass1Wait");
	return scene;
}

float around(b2Body* body)
{
	// With x passed first, the angle is 0 at the top and grows to the right, the same measure as
	// kGrassAngle.
	return std::atan2(body->GetPosition().x, body->GetPosition().y);
}
} // namespace

TEST(AnimatedGrassWalkTest, ThePlayerWalksThroughTheGrassBendingItFromEachSide)
{
	playertest::setSurfaces();
	objecttest::Level level(grassWalkScene());
	auto* player = level.find<Player>("Player");
	auto* grass = level.find<AnimatedGrass>("Grass");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(grass, nullptr);
	SkeletonAnimationBody* tuft = grass->findSkeletonAnimation("grass");
	ASSERT_NE(tuft, nullptr) << "the generated grass skeleton is found";
	b2Body* body = player->getMainBody();

	// Walks the player one way until it is well past the grass, noting the first bend it makes.
	auto walk = [&](float drive, float beyond) {
		int bend = 0;
		for (int frame = 0; frame < 600; ++frame)
		{
			if (drive > 0.0f)
				player->moveRight(drive);
			else
				player->moveLeft(-drive);
			level.steps(1);
			if (SkeletonAnimationBody* skeleton = player->getSkeleton())
				skeleton->update(playertest::kStep);
			tuft->update(playertest::kStep);
			// The first non-zero state is kept, since the grass may be still again before the walk
			// ends.
			if (bend == 0)
				bend = grass->getGrassState();
			if ((drive > 0.0f && around(body) > beyond) || (drive < 0.0f && around(body) < beyond))
				break;
		}
		return bend;
	};

	level.steps(30);
	EXPECT_EQ(walk(0.5f, kGrassAngle + 0.15f), 2) << "from the side away from its x axis it bends right";
	EXPECT_GT(around(body), kGrassAngle + 0.15f) << "the grass never blocks the way";
	EXPECT_EQ(level.started(SoundId::GRASS_FLAP), 1);

	// Two seconds let the bend run out; a state left from the first pass would be taken by walk as
	// the second bend.
	for (int frame = 0; frame < 120; ++frame)
		tuft->update(playertest::kStep);
	ASSERT_EQ(grass->getGrassState(), 0) << "settled again";
	EXPECT_EQ(walk(-0.5f, kGrassAngle - 0.15f), 1) << "from the side its x axis points to it bends left";
	EXPECT_LT(around(body), kGrassAngle - 0.15f);
	EXPECT_EQ(level.started(SoundId::GRASS_FLAP), 2);
}
