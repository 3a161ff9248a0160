/*
 * Strikes, revives, saves and reloads a headless on a flat floor and checks its state, life,
 * sounds and the play report. Blows go straight to takeDamage through hit and orders go in through
 * sendEvent, so no weapon contact or handler decision is needed to reach a state. A state that
 * waits for its clip to end moves on while frames advances both the world and the skeleton. Where
 * the headless has its body, initialiseState runs before the first blow, event or load.
 */
#include "HeadlessTestSupport.h"

#include "creatures/headless/HeadlessEvent.h"
#include "creatures/headless/HeadlessStateController.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "media/sound/SoundIds.h"
#include "support/PlayReportProbe.h"
#include "world/damage/DamageType.h"
#include "world/movement/BodyMovementController.h"

#include <memory>

using namespace creaturetest;

namespace
{
/// A headless standing on flat ground, in play.
SceneBuilder flatScene(const std::string& properties = "{\"InitialState\":\"STAND\"}")
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	objecttest::addFloor(scene);
	addHeadless(scene, b2Vec2(0.0f, 1.45f), 0.0f, 7, "Headless1", properties);
	return scene;
}

// The world step does not advance the skeleton here, so each frame updates it as well; without
// that, clips such as "Die" would never end and the states waiting on them would stay put.
void frames(Level& level, Headless* headless, int count)
{
	for (int i = 0; i < count; ++i)
	{
		level.steps(1);
		animate(headless);
	}
}

// The serial identifies the swing: two hits with one serial count as a single blow, so a test that
// wants a new blow must pass a new number. The blow is a temporary that dies when the statement
// ends.
void hit(Headless* headless, int kind, int serial, float damage)
{
	headless->takeDamage(blow(kind, serial, damage).get());
}
} // namespace

TEST(HeadlessDamage, OneSwingCountsOnceStrongBlowsFlinchAndAKillLaysItDown)
{
	// Declared before the level, so it is destroyed after it and is there for as long as the level
	// runs.
	PlayReportProbe report;
	Level level(flatScene());
	auto* headless = level.find<Headless>("Headless1");
	ASSERT_NE(headless, nullptr);
	ASSERT_FALSE(headless->isInert());
	headless->initialiseState();
	int deaths = 0;
	headless->onDeath = [&deaths] { ++deaths; };

	// Life starts at 1, so the first blow leaves 0.5. If the second one counted as well, its 0.5
	// would equal the life left and kill.
	hit(headless, 0, 7, 0.5f);
	hit(headless, 0, 7, 0.5f); // the same swing over its second fixture
	EXPECT_FLOAT_EQ(headless->getLife(), 0.5f);
	// A blow of kind 0 takes life without a flinch, while the kind 2 blow below breaks off
	// whatever the headless was doing.
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Standing);
	EXPECT_EQ(level.started(SoundId::HEADLESS_TAKE_SHOVEL_DAMAGE_SOFT), 1);

	hit(headless, 2, 8, 0.25f); // a strong swing that does not kill
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::TakeDamage);
	EXPECT_FLOAT_EQ(headless->getLife(), 0.25f);
	// The flag tells a killing blow from one that is survived: after 0.5 - 0.25 = 0.25 there is a
	// report with false and none yet with true.
	EXPECT_TRUE(report.hurt("Headless", false));
	EXPECT_FALSE(report.hurt("Headless", true));
	EXPECT_EQ(level.started(SoundId::HEADLESS_TAKE_SHOVEL_DAMAGE_HARD), 1);

	// No frame has passed since the strong blow, so the headless is still flinching; a flinch does
	// not shield it.
	hit(headless, 0, 9, 1.0f); // damage at least the life left kills; the life stays
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Dead);
	EXPECT_EQ(deaths, 1);
	// A killing blow is not subtracted from the life, so the state, not the life, tells whether
	// the headless is dead.
	EXPECT_FLOAT_EQ(headless->getLife(), 0.25f);
	EXPECT_TRUE(report.hurt("Headless", true));
	EXPECT_EQ(level.started(SoundId::HEADLESS_DIE), 1);

	// The serial is new, so it is the dead state that turns this blow away and not the rule about
	// repeated swings.
	hit(headless, 6, 10, 1.0f); // the dead ignore every blow
	EXPECT_EQ(deaths, 1);
	// Long enough for the 0.3 s "Die" clip to run out and hand over to "Dead".
	frames(level, headless, 30);
	EXPECT_EQ(animationOf(headless->getSkeleton()), "Dead");
	EXPECT_TRUE(headless->getStates().replaced().empty());
}

TEST(HeadlessDamage, NothingButBlowsAndFallingCagesCounts)
{
	PlayReportProbe report;
	Level level(flatScene());
	auto* headless = level.find<Headless>("Headless1");
	ASSERT_NE(headless, nullptr);
	headless->initialiseState();
	// The two hits fail for different reasons: the first has a type that counts but no damage, the
	// second has plenty of damage but a type that does not count.
	Hit none(DamageType::PlayerAttackDamageInfo, 0.0f);
	Hit trap(DamageType::TrapDamageInfo, 5.0f);
	headless->takeDamage(&none);
	headless->takeDamage(&trap);
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Standing);
	EXPECT_FLOAT_EQ(headless->getLife(), 1.0f);

	Hit cage(DamageType::CageFallDamageInfo, 1.0f);
	headless->takeDamage(&cage);
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Dead);
	EXPECT_EQ(report.hurtCount(), 0) << "a falling cage is not the player's hit";
	// The body leaves the physics at once, before any frame, while the state stays Dead until the
	// flattening has finished.
	EXPECT_FALSE(headless->isEnabled());
	EXPECT_FALSE(headless->getMainBody()->IsEnabled());
	// Flattened over 0.3 s, then out of play (the node's actions run as on a running scene).
	headless->getSkeleton()->resume();
	// Only the actions are advanced, not the world or the clips, so it is the end of the
	// flattening action that takes the state to None.
	for (int i = 0; i < 25; ++i)
		engine::Director::getInstance()->getActionManager()->update(kStep);
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::None);
	EXPECT_FALSE(headless->getSkeleton()->isVisible());
}

TEST(HeadlessSave, EverySavedStateComesBackAliveOrDeadNeverLost)
{
	// States that were under way are not resumed: 3, 4, 5 and 8 come back as Standing, just like
	// 2. Both 6 and 7 come back as Dead, and 9 stays out of play.
	const struct
	{
		int saved;
		int restored;
	} cases[] = {{0, HeadlessStateId::Sit},      {2, HeadlessStateId::Standing}, {3, HeadlessStateId::Standing},
	             {4, HeadlessStateId::Standing}, {5, HeadlessStateId::Standing}, {8, HeadlessStateId::Standing},
	             {6, HeadlessStateId::Dead},     {7, HeadlessStateId::Dead},     {9, HeadlessStateId::None}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.saved);
		Level level(flatScene());
		auto* headless = level.find<Headless>("Headless1");
		ASSERT_NE(headless, nullptr);
		headless->initialiseState();
		Json::Value state(Json::objectValue);
		state["Enabled"] = c.saved != 9;
		state["Life"] = 0.5f;
		state["State"] = c.saved;
		// Direction 2 is right. The art faces left, so a headless facing right is mirrored and its
		// ScaleX is negative.
		state["Direction"] = 2;
		state["ScaleX"] = -1.0f;
		state["ScaleY"] = 1.0f;
		state["Opacity"] = 255;
		objecttest::loadState(headless, state);
		EXPECT_EQ(headless->getStateId(), c.restored);
		EXPECT_FLOAT_EQ(headless->getLife(), 0.5f);
		EXPECT_EQ(headless->getMovement()->facing, 2);
		if (c.restored == HeadlessStateId::Dead)
		{
			// Lying dead at once, without a sound.
			EXPECT_EQ(animationOf(headless->getSkeleton()), "Dead");
			// Loading a dead headless must not replay the death; the level is new for each case,
			// so the count cannot come from an earlier one.
			EXPECT_EQ(level.started(SoundId::HEADLESS_DIE), 0);
		}
	}
}

TEST(HeadlessSave, AFightSavedMidSwingReloadsWhereItWas)
{
	// Kept outside the block so that the first level is gone before the second is built, and the
	// saved values are all that passes between them.
	Json::Value saved;
	{
		Level level(flatScene());
		auto* headless = level.find<Headless>("Headless1");
		ASSERT_NE(headless, nullptr);
		headless->initialiseState();
		float pace = 0.5f;
		headless->sendEvent(HeadlessEvent::MoveRight, &pace);
		// Kind 0 does not flinch, so the attack sent next can start at once. The 0.5 left differs
		// from a fresh headless's 1, which shows below that the life came from the save.
		hit(headless, 0, 1, 0.5f);
		headless->sendEvent(HeadlessEvent::Attack);
		ASSERT_EQ(headless->getStateId(), HeadlessStateId::Attack);
		saved = objecttest::savedState(headless);
	}
	// The save holds the state as it was; it is the load that turns Attack into Standing.
	EXPECT_EQ(saved["State"].asInt(), HeadlessStateId::Attack);
	EXPECT_EQ(saved["Direction"].asInt(), 2);
	EXPECT_LT(saved["ScaleX"].asFloat(), 0.0f);

	Level level(flatScene());
	auto* headless = level.find<Headless>("Headless1");
	ASSERT_NE(headless, nullptr);
	headless->initialiseState();
	objecttest::loadState(headless, saved);
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Standing);
	EXPECT_TRUE(headless->isEnabled());
	EXPECT_FLOAT_EQ(headless->getLife(), 0.5f);
	EXPECT_EQ(headless->getMovement()->facing, 2);
	EXPECT_LT(headless->getSkeleton()->getScaleX(), 0.0f);

	// With loads switched off it stays as the level made it.
	headless->loadApplied = false;
	saved["Life"] = 0.1f;
	objecttest::loadState(headless, saved);
	EXPECT_FLOAT_EQ(headless->getLife(), 0.5f);
}

TEST(HeadlessResurrect, RisesWithFullLifeButNotWhenKilledAgainMidRitual)
{
	Level level(flatScene());
	auto* headless = level.find<Headless>("Headless1");
	ASSERT_NE(headless, nullptr);
	headless->initialiseState();
	hit(headless, 0, 1, 1.0f);
	headless->sendEvent(HeadlessEvent::Resurrect); // still falling: nothing
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Dead);
	frames(level, headless, 30);
	headless->sendEvent(HeadlessEvent::Resurrect);
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Resurrect);
	EXPECT_FLOAT_EQ(headless->getLife(), 1.0f);
	// The frames have to cover 1 s of waiting plus the 0.4 s clip.
	frames(level, headless, 120); // the 1 s wait, then the "Resurrect" clip
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Standing);
	EXPECT_EQ(level.started(SoundId::HEADLESS_RESURRECT_VOICE), 1);

	// Killed again inside the ritual's wait: what the ritual had left to do does nothing.
	hit(headless, 0, 2, 1.0f);
	frames(level, headless, 30);
	headless->sendEvent(HeadlessEvent::Resurrect);
	// Short enough to stay inside the 1 s wait. The voice comes after that wait, which is why its
	// count is still 1 at the end.
	frames(level, headless, 20);
	hit(headless, 0, 3, 1.0f);
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Dead);
	// Runs past the point where the ritual would have ended, so a leftover step of it would show
	// up as a headless standing again.
	frames(level, headless, 120);
	EXPECT_EQ(headless->getStateId(), HeadlessStateId::Dead);
	EXPECT_EQ(level.started(SoundId::HEADLESS_RESURRECT_VOICE), 1);
}

TEST(HeadlessParts, AHeadlessWithoutItsBodyStaysOutOfPlayQuietly)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	objecttest::addFloor(scene);
	// With the weapons left out the headless has a single body, number 1 after the floor's 0, and
	// that is the one renamed below.
	addHeadless(scene, b2Vec2(0.0f, 1.45f), 0.0f, 7, "Headless1", "{}", false);
	// Its one body is no "MainBody".
	SceneBuilder::setPart(scene.body(1), "Headless", 7, "Torso", "Headless1_7");
	Level level(scene);
	auto* headless = level.find<Headless>("Headless1");
	ASSERT_NE(headless, nullptr);
	EXPECT_TRUE(headless->isInert());
	// There is no player either. With an inert headless, start still answers true and update has
	// to get by without one.
	HeadlessHandler handler(headless, nullptr);
	EXPECT_TRUE(handler.start());
	handler.update(kStep);
	// This would kill a headless in play; here there is no state to change, and the save records
	// None.
	hit(headless, 6, 1, 5.0f);
	level.steps(5);
	EXPECT_EQ(headless->getCurrentState(), nullptr);
	EXPECT_EQ(objecttest::savedState(headless)["State"].asInt(), HeadlessStateId::None);
}

