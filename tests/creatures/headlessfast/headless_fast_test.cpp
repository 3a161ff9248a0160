/*
 * Tests the fast headless on a flat floor: what hurts it, how its flinch and dash run, and which
 * states survive a save. FastLevel builds the scene and puts the headless in its initial state,
 * then the tests call takeDamage or sendEvent and let frames carry the clips forward. No handler
 * is created, so each change of state comes from a blow, an event, a clip or a load.
 */
#include "../CreatureTestSupport.h"

#include "creatures/headlessfast/HeadlessFast.h"
#include "creatures/headlessfast/HeadlessFastEvent.h"
#include "creatures/headlessfast/HeadlessFastHandler.h"
#include "media/sound/SoundIds.h"
#include "world/damage/DamageType.h"
#include "world/movement/BodyMovementController.h"

using namespace creaturetest;

namespace
{
// The file is written on the first call and its name reused after that. The dash window opens at
// 0.1 s and closes at 0.4 s of a 0.6 s clip, which leaves still moments at both ends for the dash
// test.
std::string fastSkeleton()
{
	static const std::string file = writeCreatureSkeleton(
		"TestHeadlessFast", {{"hand4", b2Vec2(-18.0f, 2.0f)}},
		{{"Sit", {1.0f, {}}},
		 {"GetUp", {0.3f, {}}},
		 {"Stand", {1.0f, {}}},
		 {"Walk", {0.8f, {}}},
		 {"Attack", {0.5f, {{"attack_start", 0.1f}, {"attack_stop", 0.3f}}}},
		 {"TakeDamage", {0.3f, {}}},
		 {"Die", {0.3f, {}}},
		 {"Dead", {1.0f, {}}},
		 {"Dash", {0.6f, {{"dash_start", 0.1f}, {"dash_stop", 0.4f}}}}});
	return file;
}

SceneBuilder fastScene(const std::string& properties)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	objecttest::addFloor(scene);
	const int body = scene.addBody(2, b2Vec2(0.0f, 1.45f), "HeadlessFast1");
	// The body is dynamic (type 2) and falls onto the floor; fixed rotation keeps it from tipping
	// over.
	scene.body(body)["fixedRotation"] = true;
	SceneBuilder::setPart(scene.body(body), "HeadlessFast", 3, "MainBody", "HeadlessFast1_3");
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	Json::Value& fixture = scene.addBox(body, 0.35f, 0.9f);
	fixture["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(fixture, "Damageable", true);
	Json::Value& image = scene.addImage(body, "", 2.0f, "HeadlessFastImage");
	SceneBuilder::setPart(image, "HeadlessFast", 3, "HeadlessFastImage");
	SceneBuilder::setStringProperty(image, "AnimationFile", fastSkeleton());
	// A kinematic body (type 1), so gravity does not pull the hand down. It carries the same
	// object id, 3, as the main body, which ties the two together.
	const int weapon = scene.addBody(1, b2Vec2(-1.0f, 1.45f), "DamageBody");
	SceneBuilder::setPart(scene.body(weapon), "HeadlessFast", 3, "DamageBody", "HeadlessFast1Hand_3");
	Json::Value& blade = scene.addBox(weapon, 0.2f, 0.2f, 0.0f);
	blade["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(blade, "DamageFixture", true);
	return scene;
}

struct FastLevel
{
	explicit FastLevel(const std::string& properties = "{\"InitialState\":\"STAND\",\"Life\":3.0}")
		: level(fastScene(properties)), headless(level.find<HeadlessFast>("HeadlessFast1"))
	{
		if (headless)
			headless->initialiseState();
	}
	// Uses the headless without checking it, so a test must first assert that it was found.
	void frames(int count)
	{
		for (int i = 0; i < count; ++i)
		{
			level.steps(1);
			if (headless->getSkeleton())
				headless->getSkeleton()->update(kStep);
		}
	}
	// Must stay declared before the headless, because members are initialised in this order and
	// the headless is looked up in the level.
	Level level;
	HeadlessFast* headless;
};
} // namespace

TEST(HeadlessFastDamage, AShockerKillsAtAnyLifeEvenMidDashButACageDoesNothing)
{
	for (bool dashing : {false, true})
	{
		SCOPED_TRACE(dashing);
		FastLevel fast;
		ASSERT_NE(fast.headless, nullptr);
		Hit cage(DamageType::CageFallDamageInfo, 1.0f);
		fast.headless->takeDamage(&cage);
		EXPECT_EQ(fast.headless->getStateId(), HeadlessFastStateId::Standing);
		if (dashing)
		{
			// The cage has taken nothing from the 3 lives, so the strong blow of 1 leaves exactly
			// 2.
			fast.headless->sendEvent(HeadlessFastEvent::Dash);
			ASSERT_EQ(fast.headless->getStateId(), HeadlessFastStateId::Dash);
			// A strong blow lowers the life but does not break off the dash.
			fast.headless->takeDamage(blow(2, 1, 1.0f).get());
			EXPECT_EQ(fast.headless->getStateId(), HeadlessFastStateId::Dash);
			EXPECT_FLOAT_EQ(fast.headless->getLife(), 2.0f);
		}
		// A damage of 0.1 is far below the 3 or 2 lives left, so the kill comes from the type of
		// the hit. It also sets the life to 0.
		Hit shock(DamageType::ShockerDamageInfo, 0.1f);
		fast.headless->takeDamage(&shock);
		EXPECT_EQ(fast.headless->getStateId(), HeadlessFastStateId::Dead);
		EXPECT_FLOAT_EQ(fast.headless->getLife(), 0.0f);
	}
}

TEST(HeadlessFastDamage, BlowsDuringAFlinchAreIgnoredAltogether)
{
	FastLevel fast;
	ASSERT_NE(fast.headless, nullptr);
	int flinches = 0;
	fast.headless->onTakeDamageFinished = [&flinches] { ++flinches; };
	fast.headless->takeDamage(blow(6, 1, 1.0f).get());
	ASSERT_EQ(fast.headless->getStateId(), HeadlessFastStateId::TakeDamage);
	// The serial is new and 5 is more than the 2 lives left, so this blow would kill if the flinch
	// did not turn it away. The shock after it, deadly at other times, is refused too.
	fast.headless->takeDamage(blow(6, 2, 5.0f).get());
	Hit shock(DamageType::ShockerDamageInfo, 1.0f);
	fast.headless->takeDamage(&shock);
	EXPECT_EQ(fast.headless->getStateId(), HeadlessFastStateId::TakeDamage);
	EXPECT_FLOAT_EQ(fast.headless->getLife(), 2.0f);
	EXPECT_EQ(fast.level.started(SoundId::HEADLESS_FAST_TAKE_SHOVEL_DAMAGE_HARD), 1);
	// Outlasts the 0.3 s "TakeDamage" clip, whose end calls the callback once and returns the
	// headless to Standing.
	fast.frames(30);
	EXPECT_EQ(flinches, 1);
	EXPECT_EQ(fast.headless->getStateId(), HeadlessFastStateId::Standing);
}

TEST(HeadlessFastDash, MovesOnlyBetweenItsEventsAndReportsItsEnd)
{
	FastLevel fast;
	ASSERT_NE(fast.headless, nullptr);
	fast.frames(20); // settle on the floor
	int ends = 0;
	fast.headless->onDashFinished = [&ends] { ++ends; };
	const float start = fast.headless->getMainBody()->GetPosition().x;
	fast.headless->sendEvent(HeadlessFastEvent::Dash);
	fast.frames(4); // before "dash_start"
	EXPECT_NEAR(fast.headless->getMainBody()->GetPosition().x, start, 0.05f);
	// Carries the clip past "dash_stop" and on to its end at 0.6 s, where the callback fires.
	fast.frames(40);
	EXPECT_LT(fast.headless->getMainBody()->GetPosition().x, start - 1.0f); // facing left
	EXPECT_EQ(ends, 1);
	EXPECT_EQ(fast.headless->getStateId(), HeadlessFastStateId::Standing);
}

TEST(HeadlessFastSave, AFightSavedMidDashOrWalkComesBackTheSame)
{
	const struct
	{
		// Moving, Dash, Attack and TakeDamage come back as themselves here instead of falling back
		// to Standing.
		int saved;
		int restored;
	} cases[] = {{3, HeadlessFastStateId::Moving},   {8, HeadlessFastStateId::Dash},
	             {4, HeadlessFastStateId::Attack},   {5, HeadlessFastStateId::TakeDamage},
	             {7, HeadlessFastStateId::Dead},     {0, HeadlessFastStateId::Sit},
	             {9, HeadlessFastStateId::None}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.saved);
		Json::Value state;
		{
			FastLevel fast;
			ASSERT_NE(fast.headless, nullptr);
			// Lowers the life from 3 to 2, so that the 2 read after loading can only come from the
			// save, as the new level starts at 3.
			fast.headless->takeDamage(blow(0, 1, 1.0f).get());
			state = objecttest::savedState(fast.headless);
		}
		// The save holds no mirroring, so Direction is what has to bring the facing back.
		EXPECT_FALSE(state.isMember("ScaleX"));
		state["State"] = c.saved;
		state["Direction"] = 2;
		FastLevel again;
		objecttest::loadState(again.headless, state);
		EXPECT_EQ(again.headless->getStateId(), c.restored);
		EXPECT_FLOAT_EQ(again.headless->getLife(), 2.0f);
		EXPECT_EQ(again.headless->getMovement()->facing, 2);
	}
}
