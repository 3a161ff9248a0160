#include "../PlayerTestSupport.h"

#include "content/format/PhysicsWorld.h"
#include "player/PlayerSkinMode.h"
#include "player/states/BarrierStandingStateController.h"
#include "player/states/FallingRealStateController.h"
#include "player/states/FallingStateController.h"
#include "player/states/JumpingStateController.h"
#include "player/states/deaths/PlayerDeathStateController.h"
#include "player/states/PlayerLandingHardStateController.h"
#include "player/states/StandingRealStateController.h"
#include "player/PlayerSpeeds.h"
#include "world/movement/BodyMovementController.h"

using namespace playertest;

namespace
{
/// Frames until the condition holds; the frame count, or -1.
int until(PlayerLevel& level, int limit, const std::function<bool()>& done)
{
	for (int i = 0; i < limit; ++i)
	{
		if (done())
			return i;
		level.frames(1);
	}
	return done() ? limit : -1;
}

/// The world's pull toward the planet's centre, in place of the scene's -15.
void setWorldPull(PlanetScene& planet, float force)
{
	for (Json::Value& property : planet.scene.world()["customProperties"])
		if (property["name"].asString() == "RadialGravityForceValue")
			property["float"] = static_cast<double>(force);
}
} // namespace

TEST(PlayerGroundPlay, StandsWalksRunsAndStopsAtAWall)
{
	PlanetScene planet;
	planet.addWall(0.8f);
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	ASSERT_NE(level.player->getSkeleton(), nullptr) << "the generated skeleton is found";
	EXPECT_EQ(level.player->getSkinMode(), PlayerSkinMode::Dream);
	level.frames(30);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
	EXPECT_NEAR(level.height(), 0.8f, 0.1f) << "standing on the planet";

	// Shift halves the drive: a walk.
	float start = level.around();
	level.frames(30, [&] { level.player->moveRight(0.5f); });
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Walking);
	const float walked = level.around() - start;
	start = level.around();
	level.frames(30, [&] { level.player->moveRight(1.0f); });
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Running);
	const float ran = level.around() - start;
	EXPECT_GT(walked, 0.0f);
	EXPECT_GT(ran, walked * 1.4f) << "running covers more ground than walking";
	EXPECT_NEAR(level.height(), 0.8f, 0.15f) << "still on the surface";

	// On to the wall: the run stops and the player stands against it.
	const int hit = until(level, 240, [&] {
		level.player->moveRight(1.0f);
		return dynamic_cast<BarrierStandingStateController*>(level.player->getCurrentState()) != nullptr;
	});
	EXPECT_GE(hit, 0) << "running into the wall ends at the barrier";
	EXPECT_LT(level.around(), 0.8f);

	// Turning away walks off again.
	level.frames(10, [&] { level.player->moveLeft(1.0f); });
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Running);
	level.player->stopMoveRight();
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Running) << "only the facing key stops the run";
	level.player->stopMoveLeft();
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
}

TEST(PlayerGroundPlay, LosingTheGroundFallsAndLandsWithTheSurfaceSound)
{
	PlanetScene planet("STONE");
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	level.frames(20);
	const int before = level.sounds->count(RecordingSoundEngine::Call::Started, "LAND_STONE");
	level.player->setTransform(0.0f, kPlanetRadius + 3.0f, 0.0f);
	level.frames(2);
	EXPECT_NE(dynamic_cast<FallingStateController*>(level.player->getCurrentState()), nullptr);
	const int landed = until(level, 120, [&] { return level.player->getStateType() == PlayerStateTypeId::Standing; });
	EXPECT_GE(landed, 0);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Started, "LAND_STONE"), before + 1);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Started, "LAND_GRASS"), 0);
}

TEST(PlayerGroundPlay, JumpRisesAndAnEarlyReleaseCutsTheRise)
{
	PlanetScene planet;
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	level.frames(20);

	// A full jump: held until it lands.
	level.player->jump();
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Jumping);
	float top = 0.0f;
	int steps = until(level, 120, [&] {
		top = std::max(top, level.height());
		return level.player->getStateType() == PlayerStateTypeId::Standing;
	});
	ASSERT_GE(steps, 0);
	const float full = top - 0.8f;
	EXPECT_GT(full, 1.6f);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Started, "JUMP_START"), 1);
	EXPECT_GE(level.sounds->count(RecordingSoundEngine::Call::Started, "LAND_GRASS"), 1);

	// Released during the take-off: the rise starts at the lowest jump speed.
	level.player->jump();
	level.player->stopJump();
	const float minimum = level.movement().jumpSpeedMin;
	bool capped = true;
	bool rose = false;
	top = 0.0f;
	steps = until(level, 120, [&] {
		if (level.movement().velocity.y > minimum + 1e-3f)
			capped = false;
		rose = rose || level.movement().velocity.y > 0.0f;
		top = std::max(top, level.height());
		return level.player->getStateType() == PlayerStateTypeId::Standing;
	});
	ASSERT_GE(steps, 0);
	EXPECT_TRUE(rose);
	EXPECT_TRUE(capped);
	EXPECT_LT(top - 0.8f, full);
}

TEST(PlayerGroundPlay, HardFallKillsOnlyWithItsSwitchOn)
{
	for (bool kills : {true, false})
	{
		PlanetScene planet;
		PlayerLevel level(planet, kills ? "fall_kills.json" : "fall_lives.json");
		ASSERT_NE(level.player, nullptr);
		level.player->hardLandingKills = kills;
		level.frames(10);
		level.player->setTransform(0.0f, kPlanetRadius + 40.0f, 0.0f);
		const int down = until(level, 600, [&] {
			const PlayerStateTypeId type = level.player->getStateType();
			return type == PlayerStateTypeId::Dead || type == PlayerStateTypeId::LandingHard;
		});
		ASSERT_GE(down, 0) << (kills ? "kills" : "lives");
		if (kills)
		{
			auto* death = dynamic_cast<PlayerDeathStateController*>(level.player->getCurrentState());
			ASSERT_NE(death, nullptr);
			EXPECT_EQ(death->getKind(), PlayerDeathKind::LandingHard);
		}
		else
		{
			EXPECT_NE(dynamic_cast<PlayerLandingHardStateController*>(level.player->getCurrentState()), nullptr);
			EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Started, "HARD_GRASS"), 1);
		}
	}
}

// How far he must drop for each landing. He falls at his own jump's pace on any planet; the
// world's pull (15 in every level) only adds some tenths of a metre over the 1.2 s a deadly
// landing takes, so no pull, the levels' or twice theirs moves neither threshold far: a hard
// landing from some 14 m, a deadly one from some 19 m.
TEST(PlayerGroundPlay, HowFarHeDropsDecidesHowHeLands)
{
	enum class Landing { Stands, LiesHard, Dies };
	struct Case
	{
		float pull;
		float drop;
		Landing landing;
	};
	const Case cases[] = {
		{-15.0f, 13.5f, Landing::Stands}, {-15.0f, 15.0f, Landing::LiesHard}, {-15.0f, 18.5f, Landing::LiesHard},
		{-15.0f, 20.0f, Landing::Dies},   {0.0f, 13.5f, Landing::Stands},     {0.0f, 18.5f, Landing::LiesHard},
		{0.0f, 20.0f, Landing::Dies},     {-30.0f, 13.5f, Landing::Stands},   {-30.0f, 18.5f, Landing::LiesHard},
		{-30.0f, 20.0f, Landing::Dies},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << "pull " << c.pull << ", drop " << c.drop << " m");
		PlanetScene planet;
		setWorldPull(planet, c.pull);
		PlayerLevel level(planet, "drop.json");
		ASSERT_NE(level.player, nullptr);
		ASSERT_NEAR(level.content->getPhysicsWorld()->gravityAt(b2Vec2(0.0f, 20.0f)).y, c.pull, 1e-4f);
		// Standing at rest, then lifted: his feet the drop over the ground.
		ASSERT_GE(until(level, 120, [&] { return level.player->getStateType() == PlayerStateTypeId::Standing; }), 0);
		level.player->setTransform(0.0f, kPlanetRadius + 0.8f + c.drop, 0.0f);
		const int down = until(level, 240, [&] {
			const PlayerStateTypeId type = level.player->getStateType();
			return type == PlayerStateTypeId::Dead || type == PlayerStateTypeId::LandingHard ||
			       (type == PlayerStateTypeId::Standing && level.height() < 1.0f);
		});
		ASSERT_GE(down, 0);
		const PlayerStateTypeId type = level.player->getStateType();
		const Landing landing = type == PlayerStateTypeId::Dead          ? Landing::Dies
		                        : type == PlayerStateTypeId::LandingHard ? Landing::LiesHard
		                                                                 : Landing::Stands;
		EXPECT_EQ(static_cast<int>(landing), static_cast<int>(c.landing));
		if (landing == Landing::Dies)
		{
			auto* death = dynamic_cast<PlayerDeathStateController*>(level.player->getCurrentState());
			ASSERT_NE(death, nullptr);
			EXPECT_EQ(death->getKind(), PlayerDeathKind::LandingHard);
		}
	}
}

// The Real mode has no run in the air: a move key held through a fall, at the keyboard's full
// strength, keeps the Real walk's pace where the dream's fall would take the run-in-the-air speed.
TEST(PlayerGroundPlay, ARealFallKeepsTheRealWalksPace)
{
	PlanetScene planet;
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	level.frames(20);
	level.player->setState(new StandingRealStateController());
	level.frames(10, [&] { level.player->moveRight(1.0f); });
	BodyMovementController* movement = level.player->getMovementController();
	ASSERT_NE(movement, nullptr);
	EXPECT_FLOAT_EQ(movement->moveSpeed, level.player->getSpeeds().realWalk);
	level.player->setTransform(0.0f, kPlanetRadius + 3.0f, 0.0f);
	const int falling = until(level, 10, [&] {
		level.player->moveRight(1.0f);
		return dynamic_cast<FallingRealStateController*>(level.player->getCurrentState()) != nullptr;
	});
	ASSERT_GE(falling, 0) << "off the ground in the Real mode is the Real fall";
	level.frames(5, [&] { level.player->moveRight(1.0f); });
	EXPECT_FLOAT_EQ(movement->moveSpeed, level.player->getSpeeds().realWalk);
}
