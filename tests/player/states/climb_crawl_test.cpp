#include "../PlayerTestSupport.h"

#include "player/states/StandingStateController.h"
#include "player/states/climbing/ClimbMoveStateController.h"
#include "player/states/climbing/CrawlingRightStateController.h"

using namespace playertest;

namespace
{
/// A static block standing on the planet: its centre `around` metres to the right of the top
/// (along the surface), `bottom` metres up, with the given half sizes.
void addBlock(PlanetScene& planet, const char* name, float around, float bottom, float halfWidth, float halfHeight)
{
	const float angle = around / kPlanetRadius;
	const b2Vec2 up(std::sin(angle), std::cos(angle));
	const int block = planet.scene.addBody(0, (kPlanetRadius + bottom + halfHeight) * up, name, -angle);
	Json::Value& box = planet.scene.addBox(block, halfWidth, halfHeight, 0.0f);
	box["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(box, "IsGround", true);
	SceneBuilder::setPart(planet.scene.body(block), "Wall", 2, "MainBody", std::string(name) + "_2");
}
} // namespace

TEST(ClimbAndCrawl, ClimbingALedgeEndsStandingOnIt)
{
	PlanetScene planet;
	// A metre-high ledge just right of the player, one metre wide.
	addBlock(planet, "ledge", 0.9f, 0.0f, 0.5f, 0.5f);
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	ASSERT_NE(level.player->getSkeleton(), nullptr);
	level.movement().facing = 2;
	level.frames(20);
	ASSERT_NEAR(level.height(), 0.8f, 0.1f);

	level.player->startClimbing();
	bool carried = false;
	bool passedThrough = false;
	int frames = 0;
	while (frames < 120 && dynamic_cast<ClimbMoveStateController*>(level.player->getCurrentState()))
	{
		auto* climb = static_cast<ClimbMoveStateController*>(level.player->getCurrentState());
		carried = carried || climb->isCarried();
		passedThrough = passedThrough || level.player->getMainFixture()->IsSensor();
		// Move keys do nothing while the animation carries the body.
		level.player->moveLeft(1.0f);
		level.frames(1);
		++frames;
	}
	EXPECT_TRUE(carried);
	EXPECT_TRUE(passedThrough) << "the body passes through the ledge on the way up";
	EXPECT_LT(frames, 120) << "the climb ends at its stop event";
	level.player->stopMoveLeft();
	level.frames(30);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
	EXPECT_FALSE(level.player->getMainFixture()->IsSensor());
	EXPECT_NEAR(level.height(), 1.8f, 0.15f) << "standing on top of the ledge";
	const float around = level.around() * kPlanetRadius;
	EXPECT_GT(around, 0.45f);
	EXPECT_LT(around, 1.35f);
}

TEST(ClimbAndCrawl, CrawlingUnderALowCeilingKeepsThePlayerLowUntilClear)
{
	PlanetScene planet;
	// A slab over the way from 0.5 m to 2.5 m to the right, a little above the player's head.
	addBlock(planet, "ceiling", 1.5f, 1.75f, 1.0f, 0.2f);
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	level.frames(20);
	level.player->setState(new CrawlingRightStateController());
	level.frames(5);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::LyingForward);
	EXPECT_EQ(level.player->getFacing(), 2);

	float highest = 0.0f;
	float before = level.around();
	for (int i = 0; i < 60 * 3; ++i)
	{
		// Only the right key moves it; left and jump change nothing, not even under the slab.
		level.player->moveRight(1.0f);
		level.player->moveLeft(1.0f);
		level.player->jump();
		level.frames(1);
		ASSERT_EQ(level.player->getStateType(), PlayerStateTypeId::Crawling) << "frame " << i;
		const float now = level.around();
		EXPECT_GE(now, before - 1e-4f) << "never back to the left";
		before = now;
		highest = std::max(highest, level.height());
	}
	EXPECT_LT(highest, 0.9f) << "kept low under the ceiling";
	EXPECT_GT(level.around() * kPlanetRadius, 2.8f) << "out the far side at the crawl's pace";
	EXPECT_LT(level.around() * kPlanetRadius, 4.5f);

	level.player->stopMoveRight();
	const float lying = level.around();
	level.frames(30);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::LyingForward);
	EXPECT_NEAR(level.around(), lying, 0.01f);
	// Once clear, the level's script stands the player up.
	level.player->stand();
	level.frames(10);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
}
