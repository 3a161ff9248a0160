#include "HeadlessTestSupport.h"

#include "creatures/headless/HeadlessEvent.h"
#include "support/PlayReportProbe.h"

#include <box2d/b2_body.h>

using namespace creaturetest;

namespace
{
/// The player on top of the planet, a sitting headless 0.6 rad (about 6.5 m) round to its right.
SceneBuilder planetScene()
{
	SceneBuilder scene;
	addPlanetAndPlayer(scene);
	const auto place = onPlanet(0.6f, 0.9f);
	addHeadless(scene, place.first, place.second, 7, "Headless1",
	            "{\"InitialState\":\"SIT\",\"Direction\":\"LEFT\",\"MinDistanceToStand\":4.0,"
	            "\"MinDistanceToFollowPlayer\":8.0,\"MinDistanceToAttack\":1.3}");
	return scene;
}

struct Fight
{
	explicit Fight(Level& level)
		: level(level), headless(level.find<Headless>("Headless1")), player(level.find<Player>("Player"))
	{
		if (headless && player)
		{
			handler = std::make_unique<HeadlessHandler>(headless, player);
			handler->start();
		}
	}

	/// Frames of one fixed step: the handler decides, the world steps, the pictures advance.
	void frames(int count)
	{
		for (int i = 0; i < count; ++i)
		{
			handler->update(kStep);
			level.steps(1);
			animate(headless);
			if (SkeletonAnimationBody* skeleton = player->getSkeleton())
				skeleton->update(kStep);
		}
	}

	/// Frames until the condition holds (at most count); whether it did.
	template <typename Condition>
	bool until(int count, Condition condition)
	{
		for (int i = 0; i < count; ++i)
		{
			if (condition())
				return true;
			frames(1);
		}
		return condition();
	}

	float distance() const
	{
		return (player->getMainBody()->GetPosition() - headless->getMainBody()->GetPosition()).Length();
	}

	Level& level;
	Headless* headless;
	Player* player;
	std::unique_ptr<HeadlessHandler> handler;
};
} // namespace

TEST(HeadlessBehaviour, WakesWalksUpSwingsAndStandsDownOverTheDeadPlayer)
{
	PlayReportProbe report;
	Level level(planetScene());
	Fight fight(level);
	ASSERT_NE(fight.headless, nullptr);
	ASSERT_NE(fight.player, nullptr);
	ASSERT_EQ(fight.headless->getStateId(), HeadlessStateId::Sit);

	// Out of its radius it sits on.
	fight.frames(60);
	EXPECT_EQ(fight.handler->getAiState(), HeadlessHandler::Asleep);
	EXPECT_EQ(fight.headless->getStateId(), HeadlessStateId::Sit);

	// The player comes within the radius: it gets up and walks over.
	const auto near = onPlanet(0.3f, 0.85f);
	fight.player->teleport(near.first, near.second);
	EXPECT_TRUE(fight.until(30, [&] { return fight.handler->getAiState() != HeadlessHandler::Asleep; }));
	EXPECT_TRUE(fight.until(120, [&] { return fight.headless->getStateId() == HeadlessStateId::Moving; }));
	const float start = fight.distance();
	EXPECT_TRUE(fight.until(600, [&] { return fight.headless->getStateId() == HeadlessStateId::Attack; }));
	EXPECT_LT(fight.distance(), start);
	EXPECT_LT(fight.distance(), 1.5f);

	// The swing reaches the player, who dies; the headless stands down.
	EXPECT_TRUE(fight.until(120, [&] { return fight.player->isDead(); }));
	// Filed under the class of the object whose weapon dealt the blow.
	EXPECT_EQ(report.hurtBy(), std::vector<std::string>{"Headless"});
	EXPECT_EQ(report.deaths().size(), 1u);
	EXPECT_TRUE(fight.until(120, [&] { return fight.handler->getAiState() == HeadlessHandler::Alert; }));
	fight.frames(120);
	EXPECT_NE(fight.headless->getStateId(), HeadlessStateId::Attack);
	EXPECT_EQ(fight.handler->getAiState(), HeadlessHandler::Alert);
}
