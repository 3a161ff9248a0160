/*
 * Drives a whole larva through its fight and checks the states it passes, the hooks it calls, the
 * sounds it starts and the damage it deals and takes. Each test builds a Fight, which loads the
 * scene, finds the larva and turns every hook it lists into a name in one shared log. Tests then
 * push the larva with events, blows or light, and step the level to moments around the skeleton's
 * event times. Because the log only grows, a test clears it before a stage whose calls it wants to
 * compare exactly.
 */
#include "LarvaTestScene.h"

#include "app/services/PlayReport.h"
#include "bosses/larva/BossLarvaBiteDiveDamageInfo.h"
#include "bosses/larva/BossLarvaEvent.h"
#include "bosses/larva/states/BossLarvaLightReleaseStateController.h"
#include "bosses/larva/states/BossLarvaLightStanStateController.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/TypedDamageInfo.h"
#include "world/entities/EntityManager.h"
#include "world/display/ParticlesBody.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <memory>

using namespace bosstest;

namespace
{
// The attack codes given to a blow. On the stunned heart the first leaves the larva in state 11,
// the second sends it to state 12.
constexpr int kWeak = 0;
constexpr int kStrong = 2;

SceneBuilder larvaScene(const std::string& missing = std::string())
{
	// Without gravity nothing but the larva's own movement shifts its body, so the position checks
	// need not allow for a fall.
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, 0.0f));
	addLarva(scene, missing);
	return scene;
}

/// A larva of the scene with its hook log.
struct Fight
{
	// The hooks hold a pointer to this object, so a Fight has to stay where it was built and must
	// not be copied or moved. When the larva is not found the constructor stops early with both
	// pointers null, which is why the tests assert the larva before they use it.
	explicit Fight(const std::string& missing = std::string()) : level(larvaScene(missing))
	{
		larva = level.find<BossLarva>("Larva");
		if (!larva)
			return;
		skeleton = larva->getSkeleton();
		const std::pair<std::function<void()>*, const char*> hooks[] = {
			{&larva->onDiveUpComplete, "diveUpComplete"}, {&larva->onDiveUpGroundHit, "diveUpGroundHit"},
			{&larva->onDiveUpStart, "diveUpStart"}, {&larva->onGroundHit, "groundHit"},
			{&larva->onGrowlComplete, "growlComplete"}, {&larva->onCrawlHit, "crawlHit"},
			{&larva->onSmashGroundHit, "smashGroundHit"}, {&larva->onSmashComplete, "smashComplete"},
			{&larva->onDiveDownGroundHit, "diveDownGroundHit"}, {&larva->onDiveDownComplete, "diveDownComplete"},
			{&larva->onBiteComplete, "biteComplete"}, {&larva->onLightReleaseComplete, "lightReleaseComplete"},
			{&larva->onLightReleaseGroundHit, "lightReleaseGroundHit"}, {&larva->onKilled, "killed"},
			{&larva->onDeathComplete, "deathComplete"}, {&larva->afterDiveDownGroundHit, "afterDiveDownGroundHit"},
			{&larva->onGrowlStart, "growlStart"}, {&larva->onGrowlStop, "growlStop"},
			{&larva->onLightStanEnterComplete, "lightStanEnterComplete"}, {&larva->onBiteDiveStart, "biteDiveStart"},
			{&larva->onBiteDiveComplete, "biteDiveComplete"}, {&larva->onBiteDiveRoar, "biteDiveRoar"},
			{&larva->onHeartStrongHit, "heartStrongHit"}, {&larva->onHeartWeakHit, "heartWeakHit"},
			{&larva->onBiteDiveBite, "biteDiveBite"}, {&larva->onRageComplete, "rageComplete"},
			{&larva->onRageGroundHit1, "rageGroundHit1"}, {&larva->onRageGroundHit2, "rageGroundHit2"},
			{&larva->onRageGroundHit3, "rageGroundHit3"}, {&larva->onLifeThreshold, "lifeThreshold"},
			{&larva->onFlyBirthRoar, "flyBirthRoar"}, {&larva->onFlyBirthThrow, "flyBirthThrow"},
			{&larva->onFlyBirthComplete, "flyBirthComplete"}};
		for (const auto& hook : hooks)
		{
			// A copy of the name for each hook: the closure keeps its own string, and the log then
			// shows the calls in the order they came.
			const std::string name = hook.second;
			*hook.first = [this, name] { calls.push_back(name); };
		}
	}

	void play(float seconds) { run(level, skeleton, seconds); }
	b2Fixture* fixtureOf(int facing, BossLarva::Part part) const
	{
		// Null when the larva gives no body for that side and part, so callers can pass the result
		// on without a body at hand. A part of the test scene has a single fixture, hence the
		// first one will do.
		b2Body* body = larva->getPart(facing, part);
		return body ? body->GetFixtureList() : nullptr;
	}
	/// A blow of the player's weapon on a part of the facing side.
	void strike(BossLarva::Part part, int attack, float amount)
	{
		// A fresh serial for every strike makes each one a separate blow. Without it, two strikes
		// in one test would carry the same number.
		PlayerAttackDamageInfo blow(nullptr, attack, ++serial);
		blow.damage = amount;
		blow.damagedFixture = fixtureOf(larva->getFacing(), part);
		larva->takeDamage(&blow);
	}
	void light(BossLarva::Part part)
	{
		// Light is plain typed damage of type 13, told apart from a weapon's blow by the damage
		// info and not by a call of its own.
		TypedDamageInfo ray(13, 1.0f);
		ray.damagedFixture = fixtureOf(larva->getFacing(), part);
		larva->takeDamage(&ray);
	}
	int damageTypeOf(BossLarva::Part part)
	{
		// Asks what the larva would deal to something touching this part, without a real contact.
		// The answer is owned here and freed on return; -1 stands for no damage info at all, so it
		// can't be mistaken for a type.
		DamageFixtureItem touch(fixtureOf(larva->getFacing(), part), nullptr);
		std::unique_ptr<DamageInfo> info(larva->getDamageInfo(&touch));
		return info ? info->getType() : -1;
	}
	void stun()
	{
		// Goes straight to state 11, skipping the collapse of state 10 and its
		// lightStanEnterComplete call. The 0.6 s then run well into the stun while staying inside
		// its 1 s animation.
		larva->setState(new BossLarvaLightStanStateController());
		play(0.6f);
	}
	int sounds(const char* id) const { return level.started(id); }

	Level level;
	BossLarva* larva = nullptr;
	SkeletonAnimationBody* skeleton = nullptr;
	std::vector<std::string> calls;
	int serial = 0;
};

using Calls = std::vector<std::string>;
} // namespace

// The dive up takes 1 s and lands at 0.5 s, so 1.05 s are enough for all three calls. The larva
// then holds state 3, as nothing but an event moves it on.
TEST(BossLarvaTest, StartsUnderTheGroundWithFullLife)
{
	Fight fight;
	BossLarva* larva = fight.larva;
	ASSERT_NE(larva, nullptr);
	EXPECT_EQ(larva->getType(), 149);
	ASSERT_FALSE(larva->isInert());
	EXPECT_EQ(larva->getStateId(), 4);
	EXPECT_FLOAT_EQ(larva->getLife(), 12.0f);
	EXPECT_FALSE(larva->getMainBody()->IsEnabled()) << "nothing touches it under the ground";
	EXPECT_EQ(larva->getPlaceBodies().size(), 2u);
	EXPECT_EQ(larva->getFacing(), 1);
	EXPECT_EQ(larva->getHeadBody(), larva->getPart(1, BossLarva::Head));
	EXPECT_EQ(EntityManager::getInstance()->contains(larva), true);

	larva->sendEvent(BossLarvaEvent::DiveUp);
	EXPECT_EQ(larva->getStateId(), 3);
	EXPECT_TRUE(larva->getMainBody()->IsEnabled());
	fight.play(1.05f);
	EXPECT_EQ(larva->getStateId(), 3) << "it stays up until told";
	EXPECT_EQ(fight.calls, (Calls{"diveUpStart", "diveUpGroundHit", "diveUpComplete"}));
	// Turns "some sound was recorded" into 1 and "none" into 0; which sound it was does not matter
	// here.
	EXPECT_FLOAT_EQ(fight.level.sounds->getSounds().empty() ? 0.0f : 1.0f, 1.0f);
}

// Each row holds a start state, an event code and the state that must follow, with 0 for a code
// the state refuses. So {4, 1, 3} goes from state 4 to 3 on code 1, while {4, 2, 0} must return
// false and leave state 4 alone. The rows share one larva but do not depend on each other, since
// each sets its own start first.
TEST(BossLarvaTest, EachStateTakesOnlyItsOwnCodes)
{
	const struct
	{
		int state;
		int code;
		int next;
	} table[] = {
		{4, 1, 3},   {4, 7, 9},   {4, 11, 14}, {4, 2, 0},  {1, 6, 8},  {1, 2, 5},  {1, 8, 7},  {1, 5, 6},
		{1, 3, 2},   {1, 1, 0},   {6, 5, 0},   {6, 6, 8},  {6, 8, 7},  {6, 2, 5},  {6, 3, 2},  {3, 3, 0},
		{5, 1, 0},   {8, 3, 0},   {7, 5, 0},   {9, 3, 0},  {14, 1, 0}, {15, 1, 0}, {16, 1, 0}, {17, 1, 0},
		{11, 9, 13}, {11, 10, 15}, {11, 1, 0}, {2, 1, 0},
	};
	Fight fight;
	ASSERT_NE(fight.larva, nullptr);
	for (const auto& row : table)
	{
		if (row.state == 11)
		{
			// The stun needs its own way in, because setting a state by its id is the way a load
			// goes and a load does not bring state 11 back.
			fight.stun();
		}
		else if (row.state == 14)
		{
			// Not one a load restores: it comes from under the ground.
			fight.larva->setStateById(4);
			fight.larva->sendEvent(BossLarvaEvent::FlyBirth);
		}
		else
			fight.larva->setStateById(row.state);
		// Fatal on purpose: from a wrong start state, the checks below would say nothing about the
		// row.
		ASSERT_EQ(fight.larva->getStateId(), row.state);
		const bool taken = fight.larva->sendEvent(row.code);
		EXPECT_EQ(taken, row.next != 0) << row.state << " code " << row.code;
		EXPECT_EQ(fight.larva->getStateId(), row.next != 0 ? row.next : row.state) << row.state << " code " << row.code;
	}
}

// Full life is 12, so the thirds lie at 8 and 4. The blows go 12 to 7 (past 8), 7 to 3 (past 4)
// and 3 to 0, with pauses between them because a second blow too soon after the first is dropped.
// The lifeThreshold call has to come before the hook for the blow itself.
TEST(BossLarvaTest, HeartBlowsCountOnlyInTheStunAndCrossTheThirdsOnce)
{
	Fight fight;
	BossLarva* larva = fight.larva;
	ASSERT_NE(larva, nullptr);
	fight.stun();
	fight.calls.clear();

	// 12 to 7: past two thirds; a weak blow keeps the stun.
	fight.strike(BossLarva::Heart, kWeak, 5.0f);
	EXPECT_FLOAT_EQ(larva->getLife(), 7.0f);
	EXPECT_EQ(larva->getStateId(), 11);
	EXPECT_EQ(fight.calls, (Calls{"lifeThreshold", "heartWeakHit"}));

	// 0.3 s later the next blow is ignored entirely.
	fight.play(0.3f);
	// Counted after the first blow, so the number serves as a base: the dropped blow must not
	// raise it, and the later ones are measured against it.
	const int shovels = fight.sounds("BOSS_LARVA_SHOVEL_DAMAGE");
	fight.strike(BossLarva::Heart, kStrong, 4.0f);
	EXPECT_FLOAT_EQ(larva->getLife(), 7.0f);
	EXPECT_EQ(fight.sounds("BOSS_LARVA_SHOVEL_DAMAGE"), shovels);

	// 7 to 3: past one third; a strong blow makes it flinch.
	fight.play(0.3f);
	// Together with the 0.3 s above, 0.6 s have passed since the blow that landed, and this time
	// the heart can be hurt again.
	fight.calls.clear();
	fight.strike(BossLarva::Heart, kStrong, 4.0f);
	EXPECT_FLOAT_EQ(larva->getLife(), 3.0f);
	EXPECT_EQ(larva->getStateId(), 12);
	EXPECT_EQ(fight.calls, (Calls{"lifeThreshold", "heartStrongHit"}));
	EXPECT_EQ(fight.sounds("BOSS_LARVA_HEART_SHOVEL_DAMAGE"), 1);
	EXPECT_EQ(fight.sounds("BOSS_LARVA_TAKE_DAMAGE"), 1);

	// While it flinches a blow hurts nothing but still restarts the cooldown.
	fight.play(0.6f);
	fight.strike(BossLarva::Heart, kStrong, 4.0f);
	EXPECT_FLOAT_EQ(larva->getLife(), 3.0f);
	// One for the strong blow that caused the flinch and one for the blow during it. The second
	// sound shows that the blow was received, though the life stayed at 3.
	EXPECT_EQ(fight.sounds("BOSS_LARVA_SHOVEL_DAMAGE"), shovels + 2);
	// With the 0.6 s before it this makes 1.1 s, past the 1 s of the flinch animation.
	fight.play(0.5f);
	EXPECT_EQ(larva->getStateId(), 11) << "the flinch ends in the stun again";

	// A blow elsewhere does not count.
	fight.strike(BossLarva::Body3, kStrong, 4.0f);
	EXPECT_FLOAT_EQ(larva->getLife(), 3.0f);

	// 3 to 0: killed, no threshold.
	fight.play(0.6f);
	fight.calls.clear();
	// The stun breathes in as well, so the count is taken right before the fatal blow; what is
	// added after that belongs to the death, whose breath_in comes at 0.2 s.
	const int breaths = fight.sounds("BOSS_LARVA_BREATH_IN");
	fight.strike(BossLarva::Heart, kWeak, 3.0f);
	EXPECT_FLOAT_EQ(larva->getLife(), 0.0f);
	EXPECT_EQ(larva->getStateId(), 16);
	EXPECT_EQ(fight.calls, (Calls{"killed"}));
	fight.play(1.05f);
	EXPECT_EQ(larva->getStateId(), 17);
	EXPECT_EQ(fight.calls, (Calls{"killed", "deathComplete"}));
	EXPECT_EQ(fight.sounds("BOSS_LARVA_DEATH_BURST"), 1);
	EXPECT_EQ(fight.sounds("BOSS_LARVA_BREATH_IN"), breaths + 1) << "it breathes its last";
	EXPECT_FALSE(larva->sendEvent(BossLarvaEvent::DiveDown)) << "dead is final";
}

// Follows light through the states that answer it differently: state 1 collapses into 10, state 10
// ignores it, the stun 11 falls back to 10, and the recovery 13 plays on to its end.
TEST(BossLarvaTest, LightOnTheHeadStunsItExceptWhileItRecovers)
{
	Fight fight;
	BossLarva* larva = fight.larva;
	ASSERT_NE(larva, nullptr);
	larva->setStateById(1);
	fight.light(BossLarva::Heart);
	EXPECT_EQ(larva->getStateId(), 1) << "only the head feels the light";
	fight.light(BossLarva::Head);
	EXPECT_EQ(larva->getStateId(), 10);
	EXPECT_EQ(fight.sounds("BOSS_LARVA_TAKE_LIGHT_DAMAGE"), 1);
	EXPECT_EQ(fight.sounds("BOSS_LARVA_LIGHT_STAN"), 1);
	fight.light(BossLarva::Head);
	EXPECT_EQ(fight.sounds("BOSS_LARVA_LIGHT_STAN"), 1) << "collapsing, it takes no more light";
	fight.play(0.55f);
	EXPECT_EQ(larva->getStateId(), 11);
	fight.light(BossLarva::Head);
	EXPECT_EQ(larva->getStateId(), 10) << "the stun starts again";

	// Replaces the second collapse before its 0.5 s are over, which is why lightStanEnterComplete
	// stands in the log once and not twice.
	larva->setState(new BossLarvaLightReleaseStateController());
	fight.light(BossLarva::Head);
	EXPECT_EQ(larva->getStateId(), 13);
	fight.play(1.05f);
	EXPECT_EQ(larva->getStateId(), 1);
	// The order counts: here the general groundHit comes before the release's own call, whereas a
	// smash reports its own hit first.
	EXPECT_EQ(fight.calls, (Calls{"lightStanEnterComplete", "groundHit", "lightReleaseGroundHit", "lightReleaseComplete"}));
}

// The damage type depends on both the part and the moment. In the smash the neck and head turn
// from 12 to 46 after smash_start at 0.3 s; in the bite dive the two jaws turn to 47 between the
// roar at 0.3 s and the bite at 0.6 s. Parts outside the pair stay at 12.
TEST(BossLarvaTest, SmashAndBiteDiveWindowsChooseTheHit)
{
	Fight fight;
	BossLarva* larva = fight.larva;
	ASSERT_NE(larva, nullptr);
	larva->setAttackSmashState();
	EXPECT_EQ(fight.damageTypeOf(BossLarva::Neck), 12) << "before the smash starts";
	fight.play(0.35f);
	EXPECT_EQ(fight.damageTypeOf(BossLarva::Neck), 46);
	EXPECT_EQ(fight.damageTypeOf(BossLarva::Head), 46);
	EXPECT_EQ(fight.damageTypeOf(BossLarva::TopMaxilla), 12);
	EXPECT_EQ(fight.damageTypeOf(BossLarva::Tail2), 12);
	// 0.35 + 0.7 = 1.05 s, just past the end of the 1 s animation, so the larva is back in state
	// 1.
	fight.play(0.7f);
	EXPECT_EQ(larva->getStateId(), 1);
	EXPECT_EQ(fight.calls, (Calls{"smashGroundHit", "groundHit", "smashComplete"}));

	fight.calls.clear();
	int bites = 0;
	// The callback keeps a reference to the local counter, so the counter has to outlive the last
	// step that can bite.
	larva->setBiteCallback([&] { ++bites; });
	larva->setAttackBiteDiveState();
	EXPECT_EQ(fight.damageTypeOf(BossLarva::BottomMaxilla), 12) << "before the roar";
	fight.play(0.35f);
	EXPECT_EQ(fight.damageTypeOf(BossLarva::BottomMaxilla), 47);
	EXPECT_EQ(fight.damageTypeOf(BossLarva::TopMaxilla), 47);
	EXPECT_EQ(fight.damageTypeOf(BossLarva::Neck), 12);
	DamageFixtureItem touch(fight.fixtureOf(1, BossLarva::TopMaxilla), nullptr);
	std::unique_ptr<DamageInfo> jaws(larva->getDamageInfo(&touch));
	// The cast relies on the type 47 seen just above for this same part; with any other type it
	// would read the wrong class. The jaws' damage carries the larva itself.
	EXPECT_EQ(static_cast<BossLarvaBiteDiveDamageInfo*>(jaws.get())->larva, larva);
	// Neither blows nor light reach it now.
	fight.strike(BossLarva::Heart, kStrong, 1.0f);
	fight.light(BossLarva::Head);
	EXPECT_EQ(larva->getStateId(), 9);
	// Not even the sound of a blow is heard, unlike in the flinch, where the blow sounds and
	// merely does no harm.
	EXPECT_EQ(fight.sounds("BOSS_LARVA_SHOVEL_DAMAGE"), 0);
	// Now at 0.65 s, just past the bite event: one bite told and the jaws back to 12.
	fight.play(0.3f);
	EXPECT_EQ(bites, 1);
	EXPECT_EQ(fight.damageTypeOf(BossLarva::BottomMaxilla), 12) << "after the bite";
	fight.play(0.4f);
	EXPECT_EQ(larva->getStateId(), 4);
	EXPECT_EQ(fight.calls, (Calls{"biteDiveStart", "biteDiveRoar", "biteDiveBite", "biteDiveComplete"}));
}

// The skeleton slams four times but there are hooks for three, so the log ends with rageComplete
// after the third while the ground sound counts 4.
TEST(BossLarvaTest, RagesWithThreeToldSlams)
{
	Fight fight;
	BossLarva* larva = fight.larva;
	ASSERT_NE(larva, nullptr);
	fight.stun();
	larva->sendEvent(BossLarvaEvent::Rage);
	EXPECT_EQ(larva->getStateId(), 15);
	// 0.2 s lies between the first smash_start at 0.1 s and its landing at 0.3 s; the next step to
	// 0.35 s is past the landing and before the second start at 0.5 s.
	fight.play(0.2f);
	EXPECT_EQ(fight.damageTypeOf(BossLarva::Neck), 46) << "between a smash start and its landing";
	fight.play(0.15f);
	EXPECT_EQ(fight.damageTypeOf(BossLarva::Neck), 12) << "after the landing";
	fight.strike(BossLarva::Heart, kStrong, 1.0f);
	EXPECT_FLOAT_EQ(larva->getLife(), 12.0f);
	// Brings the total to 2.05 s, past the 2 s rage.
	fight.play(1.7f);
	EXPECT_EQ(larva->getStateId(), 1);
	EXPECT_EQ(fight.calls, (Calls{"rageGroundHit1", "rageGroundHit2", "rageGroundHit3", "rageComplete"}));
	EXPECT_EQ(fight.sounds("BOSS_LARVA_HIT_GROUND"), 4);
}

// The crawl moves between 0.1 and 0.6 s of its animation. The larva must stand still at 0.05 s and
// have gone left by 0.35 s, with the hit at 0.3 s told on the way.
TEST(BossLarvaTest, CrawlsOnlyBetweenItsMoveEventsAndBitesFaster)
{
	Fight fight;
	BossLarva* larva = fight.larva;
	ASSERT_NE(larva, nullptr);
	larva->setStateById(1);
	larva->sendEvent(BossLarvaEvent::Crawl);
	EXPECT_FLOAT_EQ(larva->getMovement()->moveSpeed, 15.0f);
	const float start = larva->getMainBody()->GetPosition().x;
	fight.play(0.05f);
	EXPECT_NEAR(larva->getMainBody()->GetPosition().x, start, 1e-3f) << "before move_start";
	fight.play(0.3f);
	EXPECT_LT(larva->getMainBody()->GetPosition().x, start - 0.2f) << "facing left, it goes left";
	EXPECT_EQ(fight.calls, (Calls{"crawlHit"}));
	// The bite cuts the crawl off at 0.35 s, before its move_stop. The speed must change at once
	// to 25, and a later crawl must set 15 again instead of keeping the bite's value.
	larva->sendEvent(BossLarvaEvent::Bite);
	EXPECT_FLOAT_EQ(larva->getMovement()->moveSpeed, 25.0f);
	fight.play(1.05f);
	EXPECT_EQ(larva->getStateId(), 1);
	larva->sendEvent(BossLarvaEvent::Crawl);
	EXPECT_FLOAT_EQ(larva->getMovement()->moveSpeed, 15.0f);
}

// Facing 1 uses the left chain, 2 the right one and 0 neither. The parts of the chain in use take
// place and angle from the bones at each step, so a check made before a step still sees the old
// chain.
TEST(BossLarvaTest, OnlyTheFacingChainIsOnAndFollowsTheBones)
{
	Fight fight;
	BossLarva* larva = fight.larva;
	ASSERT_NE(larva, nullptr);
	fight.play(0.05f);
	for (int part = 0; part < BossLarva::PartCount; ++part)
	{
		EXPECT_TRUE(larva->getPart(1, BossLarva::Part(part))->IsEnabled()) << part;
		EXPECT_FALSE(larva->getPart(2, BossLarva::Part(part))->IsEnabled()) << part;
	}
	// "head1" turned 10 degrees, drawn turned round: +180 on the left chain.
	EXPECT_NEAR(larva->getPart(1, BossLarva::Head)->GetAngle(), (10.0f + 180.0f) * 0.017453292f, 1e-3f);
	// The tail keeps the bone's plain 10 degrees, while the head above stands at 190, so the half
	// turn is a matter of the part and not of the whole chain.
	EXPECT_NEAR(larva->getPart(1, BossLarva::Tail1)->GetAngle(), 10.0f * 0.017453292f, 1e-3f);
	const b2Vec2 leftHead = larva->getPart(1, BossLarva::Head)->GetPosition();

	larva->setFacing(2);
	EXPECT_TRUE(larva->getPart(1, BossLarva::Head)->IsEnabled()) << "the chains swap at the next step";
	fight.play(1.0f / 60.0f);
	EXPECT_FALSE(larva->getPart(1, BossLarva::Head)->IsEnabled());
	EXPECT_TRUE(larva->getPart(2, BossLarva::Head)->IsEnabled());
	EXPECT_EQ(larva->getHeadBody(), larva->getPart(2, BossLarva::Head));
	EXPECT_NEAR(larva->getPart(2, BossLarva::Head)->GetPosition().x, leftHead.x, 1e-3f);
	// The mirror image of the left head: -190 degrees instead of 190, at the same x.
	EXPECT_NEAR(larva->getPart(2, BossLarva::Head)->GetAngle(), (-180.0f - 10.0f) * 0.017453292f, 1e-3f);
	EXPECT_TRUE(larva->isSmashBody(larva->getPart(2, BossLarva::Neck)));
	EXPECT_FALSE(larva->isSmashBody(larva->getPart(1, BossLarva::Neck)));
	EXPECT_FALSE(larva->isSmashBody(larva->getPart(2, BossLarva::TopMaxilla)));

	// With no side faced there is no head, and the right chain's head fixture no longer counts as
	// one either.
	larva->setFacing(0);
	EXPECT_EQ(larva->getHeadBody(), nullptr);
	EXPECT_FALSE(larva->isHeadFixture(fight.fixtureOf(2, BossLarva::Head)));
}

// A save taken during a smash (state 7, life 7, facing 2) is loaded after the larva has been given
// other values, so each of the three must really come from the save.
TEST(BossLarvaTest, SavesStateLifeAndFacingAndKeepsTheStunStatesOnLoad)
{
	Fight fight;
	BossLarva* larva = fight.larva;
	ASSERT_NE(larva, nullptr);
	larva->setLife(7.0f);
	larva->setFacing(2);
	larva->setAttackSmashState();
	Json::Value saved = savedState(larva);
	EXPECT_EQ(saved["state"].asInt(), 7);
	EXPECT_FLOAT_EQ(saved["life"].asFloat(), 7.0f);
	EXPECT_EQ(saved["direction"].asInt(), 2);

	fight.stun();
	Json::Value stunned(Json::objectValue);
	stunned["state"] = 11;
	stunned["life"] = 5.0;
	stunned["direction"] = 1;
	loadState(larva, stunned);
	EXPECT_EQ(larva->getStateId(), 11) << "a stun is not restored, the state stays";
	EXPECT_FLOAT_EQ(larva->getLife(), 5.0f);
	EXPECT_EQ(larva->getFacing(), 1);
	EXPECT_EQ(fight.level.sounds->count(RecordingSoundEngine::Call::Stopped, "BOSS_LARVA_EARTH_RUMBLE"), 1);

	// Life is 5 and facing is 1 by now, and this sets another state too; nothing the checks below
	// expect is left over from before the load.
	larva->setStateById(1);
	loadState(larva, saved);
	EXPECT_EQ(larva->getStateId(), 7);
	EXPECT_EQ(fight.damageTypeOf(BossLarva::Neck), 12) << "a fresh smash, its window closed";
	EXPECT_FLOAT_EQ(larva->getLife(), 7.0f);
	EXPECT_EQ(larva->getFacing(), 2);

	// Having no state at all is allowed and saves as 0.
	larva->setState(nullptr);
	EXPECT_EQ(savedState(larva)["state"].asInt(), 0);
}

TEST(BossLarvaTest, HidesAndShowsForTheScript)
{
	Fight fight;
	BossLarva* larva = fight.larva;
	ASSERT_NE(larva, nullptr);
	larva->setStateById(1);
	fight.play(0.05f);
	// Hiding takes the main body and the chain out at once, with no step between. On the way back
	// the main body returns at once, but the chain is checked after a step, since that is when
	// chains are switched.
	larva->setActive(false);
	EXPECT_FALSE(EntityManager::getInstance()->contains(larva));
	EXPECT_FALSE(larva->getSkeleton()->isVisible());
	EXPECT_FALSE(larva->getMainBody()->IsEnabled());
	EXPECT_FALSE(larva->getPart(1, BossLarva::Head)->IsEnabled());
	larva->setActive(true);
	EXPECT_TRUE(EntityManager::getInstance()->contains(larva));
	EXPECT_TRUE(larva->getSkeleton()->isVisible());
	EXPECT_TRUE(larva->getMainBody()->IsEnabled());
	fight.play(1.0f / 60.0f);
	EXPECT_TRUE(larva->getPart(1, BossLarva::Head)->IsEnabled());
}

// The pieces are tried one by one, each on a new larva. "LarvaNeckRight" shows that one missing
// part of a single chain is enough. An inert larva is still found, but stays in state 0 whatever
// state it is given.
TEST(BossLarvaTest, ALarvaWithoutItsPartsLogsAndStaysInert)
{
	for (const char* missing : {"MainBody", "LarvaNeckRight", "skeleton"})
	{
		Fight fight(missing);
		ASSERT_NE(fight.larva, nullptr) << missing;
		EXPECT_TRUE(fight.larva->isInert()) << missing;
		EXPECT_TRUE(logHas(std::string("BossLarva Larva lacks its ")) && logHas(missing)) << missing;
		EXPECT_EQ(fight.larva->getStateId(), 0);
		fight.larva->setStateById(1);
		EXPECT_EQ(fight.larva->getStateId(), 0);
		// No result is compared here: the larva just has to get through a blow and some steps
		// without its parts.
		fight.strike(BossLarva::Heart, kStrong, 1.0f);
		fight.play(0.1f);
	}
}

// Every effect the states restart is found with its particles; one the scene lacks is a content
// miss and leaves the larva whole, its state only going unseen.
TEST(BossLarvaTest, FindsEveryEffectAndReportsOneTheSceneLacks)
{
	{
		Fight fight;
		ASSERT_NE(fight.larva, nullptr);
		// Counts from 0 up to HeartExplosion, so an effect declared after that one would go
		// unchecked until this end is moved.
		for (int effect = 0; effect <= static_cast<int>(BossLarva::Effect::HeartExplosion); ++effect)
			for (int facing : {1, 2})
			{
				ParticlesBody* node = fight.larva->getEffect(static_cast<BossLarva::Effect>(effect), facing);
				ASSERT_NE(node, nullptr) << effect << " facing " << facing;
				EXPECT_GT(node->getTotalParticles(), 0) << effect << " facing " << facing;
			}
	}
	// The first Fight lived in its own block and is gone by now, so two levels never exist side by
	// side.
	Fight fight("BarfRight");
	ASSERT_NE(fight.larva, nullptr);
	EXPECT_FALSE(fight.larva->isInert());
	EXPECT_EQ(fight.larva->getEffect(BossLarva::Effect::Barf, 2), nullptr);
	EXPECT_NE(fight.larva->getEffect(BossLarva::Effect::Barf, 1), nullptr);
	const auto& misses = PlayReport::get().getMisses();
	EXPECT_TRUE(std::any_of(misses.begin(), misses.end(), [](const std::string& miss) {
		return miss.find(" particles BarfRight") != std::string::npos;
	})) << "the scene is told of the missing effect";
	// Turns to the side without its Barf and lets state 1 run for a while, to show that the
	// missing effect does not stop it.
	fight.larva->setFacing(2);
	fight.larva->setStateById(1);
	fight.play(0.2f);
}

TEST(BossLarvaTest, TheHeartBurstsOnAfterTheDeathHasPlayed)
{
	Fight fight;
	BossLarva* larva = fight.larva;
	ASSERT_NE(larva, nullptr);
	ParticlesBody* burst = larva->getEffect(BossLarva::Effect::HeartBurst, 1);
	ParticlesBody* aura = larva->getEffect(BossLarva::Effect::DeadAura, 1);
	ASSERT_NE(burst, nullptr);
	ASSERT_NE(aura, nullptr);
	// Both are stopped first, so finding them active later can only mean that the death restarted
	// them.
	burst->stopSystem();
	aura->stopSystem();
	fight.stun();
	fight.strike(BossLarva::Heart, kStrong, 12.0f);
	EXPECT_EQ(fight.calls, (Calls{"lifeThreshold", "killed"})) << "both thirds crossed at once tell it once";
	EXPECT_EQ(larva->getStateId(), 16);
	fight.play(0.05f);
	EXPECT_TRUE(burst->isActive());
	EXPECT_TRUE(aura->isActive());
	fight.play(1.2f);
	EXPECT_EQ(larva->getStateId(), 17) << "dead before the last burst";
	EXPECT_TRUE(burst->isActive());
	fight.play(0.4f);
	EXPECT_FALSE(burst->isActive()) << "stopped after the fourth";
}
