/*
 * Stages the boss against a player in a small built level and checks how touches, hits, skeleton
 * events and timers move him between states and phases. Direct calls such as setState,
 * onSpineEvent and onAnimationComplete jump to a chosen moment, while level.steps and play let
 * simulated time pass. A hit leads to TakeDamage, and the end of that animation raises the count
 * that closes a phase. Physics contacts exist only after a step, so the contact tests step once
 * before they look for one.
 */
#include "BossOtherTestScene.h"

#include "bosses/other/BossOtherDamageInfo.h"
#include "level/acts/RandomDelayAct.h"
#include "level/acts/SimpleAct.h"
#include "player/states/light/LightAuraStateController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "contacts/bosses/PlayerBossOtherContactManager.h"
#include "world/damage/DamageType.h"
#include "world/movement/BodyMovementHelper.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cmath>
#include <memory>

using namespace objecttest;
using namespace bosstest;
namespace bos = BossOtherState;

namespace bossothertest
{
/// The touching contact between the player's and the boss's main fixtures, or null.
b2Contact* playerContact(BossOtherFight& fight)
{
	// The world's list also holds pairs whose bounding boxes merely overlap, hence the IsTouching
	// check. Which body is A and which is B is up to the engine, so both orders are tried. The
	// contact belongs to the world and must not be kept across a step.
	for (b2Contact* c = fight.level.physics()->GetContactList(); c; c = c->GetNext())
	{
		b2Body* a = c->GetFixtureA()->GetBody();
		b2Body* b = c->GetFixtureB()->GetBody();
		const bool pair = (a == fight.boss->getMainBody() && b == fight.player->getMainBody()) ||
		                  (b == fight.boss->getMainBody() && a == fight.player->getMainBody());
		if (pair && c->IsTouching())
			return c;
	}
	return nullptr;
}

// Lets a test accept whichever of the four strikes was entered, without pinning one.
bool isStrike(int state)
{
	return state == bos::Attack1 || state == bos::Attack2 || state == bos::Attack3 || state == bos::Attack4;
}
} // namespace bossothertest

using namespace bossothertest;

TEST(BossOtherTest, IsBuiltByTheRegistryAndStandsInItsSetUpPoseUntilTouched)
{
	BossOtherFight fight;
	ASSERT_NE(fight.boss, nullptr);
	EXPECT_EQ(fight.boss->getType(), 194);
	EXPECT_EQ(fight.boss->getState(), bos::None);
	EXPECT_EQ(fight.boss->getPhase(), 0);
	EXPECT_EQ(fight.boss->getSkin(), "Simple");
	EXPECT_EQ(fight.boss->getPlayer(), fight.player) << "the level's player";
	for (RandomDelayAct* timer : {fight.boss->getSphereTimer(), fight.boss->getDashTimer(),
	                              fight.boss->getDarkWaveTimer()})
	{
		ASSERT_NE(timer, nullptr);
		EXPECT_FALSE(timer->isReady()) << "no timer is armed at the start";
	}
	fight.play(1.0f);
	EXPECT_EQ(fight.boss->getState(), bos::None);
}

TEST(BossOtherTest, WithoutItsImageItStaysInertAndSaysSo)
{
	BossOtherFight fight(bossOtherScene(-8.0f, false));
	ASSERT_NE(fight.boss, nullptr);
	EXPECT_TRUE(fight.boss->isInert());
	EXPECT_TRUE(logHas("BossOther BossOther has no image BossOtherImage"));
	EXPECT_FALSE(fight.boss->canStartAttack());
	// Three ways of stirring him follow: a hit, a walk order and a loaded save. He has to be in
	// None after all of them.
	fight.hit();
	fight.boss->startWalk();
	loadState(fight.boss, member("_phase", 1));
	fight.play(0.2f);
	EXPECT_EQ(fight.boss->getState(), bos::None);
}

// A touch starts a strike in the set-up pose and while moving (or in the poses the class never
// enters itself); in every other state it only lets the two pass through each other.
TEST(BossOtherTest, ContactStartsAStrikeOnlyFromTheStatesThatAllowIt)
{
	// At 0.3 the two bodies already overlap, so a single step is enough to produce the touch.
	BossOtherFight fight(bossOtherScene(0.3f));
	ASSERT_NE(fight.boss, nullptr);
	ASSERT_NE(fight.player, nullptr);
	fight.level.steps(1);
	EXPECT_TRUE(isStrike(fight.boss->getState())) << "the touch in the set-up pose strikes";
	EXPECT_EQ(fight.boss->getMoveSpeed(), 0.0f);

	b2Contact* contact = playerContact(fight);
	ASSERT_NE(contact, nullptr);
	// The rule is called by hand from here on, so one contact serves for every state without
	// restaging the scene.
	PlayerBossOtherContactManager rule;
	EXPECT_TRUE(rule.mayActOn(ObjectType::Player, ObjectType::BossOther));
	EXPECT_TRUE(rule.mayActOn(ObjectType::BossOther, ObjectType::Player));
	EXPECT_FALSE(rule.mayActOn(ObjectType::BossOther, ObjectType::OtherBro));
	for (int state = 0; state <= bos::None; ++state)
	{
		fight.boss->setState(bos::Death); // a state the touch leaves alone, so every row starts apart
		fight.boss->setState(state);
		// preSolve switches the contact off, and no step runs in this loop to switch it on again.
		// Without this line the check below would pass on what the previous row left behind.
		contact->SetEnabled(true);
		// Odd states pass the boss first and even ones the player first: 4 gives player then boss,
		// 5 gives boss then player. The rule therefore has to work out which argument is which.
		rule.preSolve(state % 2 ? fight.boss : static_cast<BaseWorldObject*>(fight.player),
		              state % 2 ? static_cast<BaseWorldObject*>(fight.player) : fight.boss, contact, nullptr);
		const bool strikes = state == bos::None || state == bos::Run || state == bos::WalkNormal || state == bos::StandEmpty ||
		                     state == bos::DashRoot || state == bos::WalkSlow || state == bos::SmallStep;
		EXPECT_FALSE(contact->IsEnabled()) << state;
		if (strikes)
		{
			EXPECT_TRUE(isStrike(fight.boss->getState())) << state;
		}
		else
		{
			EXPECT_EQ(fight.boss->getState(), state) << state;
		}
	}
}

TEST(BossOtherTest, ContactTellsTheBossWhomItFightsWhenTheLevelDidNot)
{
	BossOtherFight fight(bossOtherScene(0.3f));
	ASSERT_NE(fight.boss, nullptr);
	fight.level.steps(1);
	b2Contact* contact = playerContact(fight);
	ASSERT_NE(contact, nullptr);
	// Without a player he still vanishes and comes back, just not beside anyone.
	fight.boss->setPlayer(nullptr);
	fight.boss->setState(bos::TeleportIn);
	fight.boss->onAnimationComplete(0, 1);
	// With no player there is nobody to appear beside, so the search has to report failure rather
	// than use the null pointer.
	EXPECT_FALSE(fight.boss->teleportNearPlayer());
	EXPECT_TRUE(fight.boss->canStartAttack() == false);
	fight.boss->startWalk();
	PlayerBossOtherContactManager().preSolve(fight.boss, fight.player, contact, nullptr);
	EXPECT_EQ(fight.boss->getPlayer(), fight.player);
}

TEST(BossOtherTest, HitsCountOnlyFromThePlayersAttackOutsideTheStatesThatShrugThemOff)
{
	BossOtherFight fight;
	ASSERT_NE(fight.boss, nullptr);
	fight.boss->startWalk();
	DamageInfo other;
	// Above zero, so that the kind of the blow is the one reason left for refusing it.
	other.damage = 1.0f;
	fight.boss->takeDamage(&other);
	EXPECT_EQ(fight.boss->getState(), bos::WalkNormal) << "not the player's attack";
	fight.hit(0.0f);
	EXPECT_EQ(fight.boss->getState(), bos::WalkNormal) << "a blow of nothing";
	for (int state : {bos::Death, bos::Transform, bos::DarkWave, bos::Sphere, bos::TeleportIn, bos::TeleportOut, bos::TeleportInDeath, bos::FinalDeath})
	{
		fight.boss->setState(state);
		fight.hit();
		EXPECT_EQ(fight.boss->getState(), state) << state;
	}
	fight.boss->startWalk();
	fight.hit();
	EXPECT_EQ(fight.boss->getState(), bos::TakeDamage);
	// This blow lands while he is already in TakeDamage. The count goes up when the animation
	// finishes, not when a blow lands, so two blows and one completion give 1.
	fight.hit();
	fight.boss->onAnimationComplete(0, 1);
	EXPECT_EQ(fight.boss->getDamageCount(), 1) << "two blows in one TakeDamage count once";
	EXPECT_TRUE(fight.boss->getDarkWaveTimer()->isReady()) << "the first counted hit arms the dark wave";
}

// The third finished TakeDamage of each phase ends it: Death, Transform, FinalDeath; each new
// phase brings its tuning and arms one more timer.
TEST(BossOtherTest, TheThirdCountedHitOfEachPhaseEndsIt)
{
	BossOtherFight fight;
	ASSERT_NE(fight.boss, nullptr);
	BossOther& boss = *fight.boss;
	fight.countedHit();
	fight.countedHit();
	EXPECT_EQ(boss.getDamageCount(), 2);
	EXPECT_EQ(boss.getPhase(), 0);
	fight.countedHit();
	EXPECT_EQ(boss.getState(), bos::Death);
	// The count restarts with the end of the phase, so the next phase needs three hits of its own.
	EXPECT_EQ(boss.getDamageCount(), 0);
	boss.onAnimationComplete(0, 1);
	// At 60 steps a second, 50 steps are 0.83 s and the 20 after them make 1.17 s, so the two
	// phase checks close in on a change about 1 s after the Death animation ends.
	fight.level.steps(50);
	EXPECT_EQ(boss.getPhase(), 0) << "a second after the fall";
	fight.level.steps(20);
	EXPECT_EQ(boss.getPhase(), 1);
	EXPECT_EQ(boss.getState(), bos::TeleportInDeath);
	// The timers come in one at a time: dark wave on the first counted hit, sphere with phase 1,
	// dash with phase 2.
	EXPECT_TRUE(boss.getSphereTimer()->isReady());
	EXPECT_FALSE(boss.getDashTimer()->isReady());
	EXPECT_FLOAT_EQ(boss.getTuning().teleportDistance, 12.0f);
	EXPECT_FLOAT_EQ(boss.getSphereTimer()->getMinDelay(), 13.0f);
	EXPECT_FLOAT_EQ(boss.getDarkWaveTimer()->getMaxDelay(), 40.0f);

	fight.countedHit();
	EXPECT_EQ(boss.getState(), bos::TeleportIn) << "in phase 1 every hit ends in a vanishing";
	// These two bring the count of this phase from 1 to 3, and the end of the phase then wins over
	// the usual vanishing.
	fight.countedHit();
	fight.countedHit();
	EXPECT_EQ(boss.getState(), bos::Transform);
	// Unlike Death, which waits out a delay, Transform changes the phase as soon as its animation
	// completes, so no steps are needed before the checks.
	boss.onAnimationComplete(0, 1);
	EXPECT_EQ(boss.getPhase(), 2);
	EXPECT_EQ(boss.getState(), bos::TeleportIn);
	EXPECT_TRUE(boss.getDashTimer()->isReady());
	EXPECT_FLOAT_EQ(boss.getTuning().sphereDistance, 4.5f);
	EXPECT_FLOAT_EQ(boss.getTuning().darkWaveDistance, 7.0f);

	// The long absence after the change: he is back 3 s after the vanishing ends.
	boss.onAnimationComplete(0, 1);
	// 170 steps are 2.83 s and 190 are 3.17 s, one check on either side of the 3 s.
	fight.level.steps(170);
	EXPECT_EQ(boss.getState(), bos::TeleportIn);
	fight.level.steps(20);
	EXPECT_EQ(boss.getState(), bos::TeleportOut);

	fight.countedHit();
	fight.countedHit();
	fight.countedHit();
	EXPECT_EQ(boss.getState(), bos::FinalDeath);
	boss.onAnimationComplete(0, 1);
	EXPECT_EQ(boss.getState(), bos::FinalDeath) << "he keeps his last pose";
	EXPECT_EQ(boss.getPhase(), 2);
	// Three hits in each of the three phases.
	EXPECT_EQ(fight.level.started("BOSS_OTHER_TAKE_DAMAGE"), 9);
	EXPECT_EQ(fight.level.started("BOSS_OTHER_TRANSFORM"), 1);
	EXPECT_GE(fight.level.started("BOSS_OTHER_TELEPORT_OUT"), 1);
}

TEST(BossOtherTest, SkeletonEventsOpenTheStrikeSetTheLungeAndChangeTheSkin)
{
	BossOtherFight fight;
	ASSERT_NE(fight.boss, nullptr);
	BossOther& boss = *fight.boss;
	// The caller owns the object getDamageInfo returns, so the unique_ptr frees it after each
	// reading. EXPECT is used because ASSERT cannot compile in a lambda that returns a value.
	auto damageOf = [&boss]() {
		std::unique_ptr<DamageInfo> info(boss.getDamageInfo(nullptr));
		EXPECT_EQ(info->getType(), DamageType::BossOtherDamageInfo);
		return info->getDamage();
	};
	EXPECT_EQ(damageOf(), 0.0f);
	boss.onSpineEvent("damage_start");
	EXPECT_EQ(damageOf(), 1.0f);
	boss.onSpineEvent("damage_stop");
	EXPECT_EQ(damageOf(), 0.0f);

	boss.setState(bos::Dash);
	// The same event gives a speed that depends on the state: 20 in Dash here, 5 in Attack3 below.
	boss.onSpineEvent("dash_start");
	EXPECT_EQ(boss.getMoveSpeed(), 20.0f);
	boss.onSpineEvent("dash_stop");
	EXPECT_EQ(boss.getMoveSpeed(), 0.0f);
	boss.setState(bos::Attack3);
	boss.onSpineEvent("dash_start");
	EXPECT_EQ(boss.getMoveSpeed(), 5.0f) << "a strike's lunge";

	int bombs = 0, flights = 0;
	boss.onSpineEvent("create_bomb"); // empty hooks are skipped
	boss.onCreateBomb = [&bombs] { ++bombs; };
	boss.onBombStartFly = [&flights] { ++flights; };
	boss.onSpineEvent("create_bomb");
	boss.onSpineEvent("bomb_start_fly");
	boss.onSpineEvent("no_such_event");
	EXPECT_EQ(bombs, 1);
	EXPECT_EQ(flights, 1);
	boss.onSpineEvent("change_skin");
	EXPECT_EQ(boss.getSkin(), "Tentacles");
	boss.onSpineEvent("wave_start");
	EXPECT_TRUE(boss.isWaveActive());
	boss.onSpineEvent("wave_stop");
	EXPECT_FALSE(boss.isWaveActive());

	// Walking turns him to the player and carries him there over the ground he stands on.
	boss.setState(bos::Rest);
	boss.startWalk();
	EXPECT_EQ(boss.getMoveSpeed(), 3.5f);
	const float x = boss.getMainBody()->GetPosition().x;
	fight.play(1.0f);
	EXPECT_EQ(boss.getDirection(), 1);
	// The player stands to the left, so x falls. At 3.5 a second he could cover 3.5 m; asking for
	// just over 1 m leaves room for a slow start.
	EXPECT_LT(boss.getMainBody()->GetPosition().x, x - 1.0f);
	EXPECT_NEAR(boss.getMainBody()->GetPosition().y, 1.3f, 0.1f) << "standing, not sinking";
}

TEST(BossOtherTest, AStrikeAtADeadPlayerIsOneVanishingForGood)
{
	BossOtherFight fight;
	ASSERT_NE(fight.boss, nullptr);
	fight.player->dieSimple();
	ASSERT_TRUE(fight.player->isDead());
	fight.boss->startWalk();
	fight.boss->startAttack();
	EXPECT_EQ(fight.boss->getState(), bos::TeleportIn);
	EXPECT_TRUE(fight.boss->isPlayerDeadTeleport());
	fight.boss->onAnimationComplete(0, 1);
	// The teleport test below sees him back within 40 steps of an ordinary vanishing, so 60 steps
	// are enough to tell a lasting absence from that.
	fight.level.steps(60);
	EXPECT_EQ(fight.boss->getState(), bos::TeleportIn) << "he never comes back";
	EXPECT_FALSE(fight.boss->canStartAttack());
}

// On a small planet every place within 22 degrees of the player is nearer than 4 m: the boss
// gives up after a fixed number of draws and stays. On a big one he lands on the player's
// orbit, beside the player.
TEST(BossOtherTest, TeleportSearchesABoundedNumberOfPlacesAndLandsOnThePlayersOrbit)
{
	BossOtherFight fight;
	ASSERT_NE(fight.boss, nullptr);
	b2Body* body = fight.boss->getMainBody();
	b2Body* player = fight.player->getMainBody();
	PhysicsWorld* world = fight.level.physics();

	// The vector serves as the planet's centre here, as the distances measured from g below show.
	// The player's orbit is then about 1.35 + 3.6 = 4.95 m, and 22 degrees along it is a chord of
	// 2 * 4.95 * sin(11°) = 1.9 m, short of the 4 m he must keep.
	world->setGravity(b2Vec2(0.0f, -3.6f));
	player->SetTransform(b2Vec2(0.0f, 1.35f), 0.0f);
	body->SetTransform(b2Vec2(8.0f, 1.35f), 0.0f);
	EXPECT_FALSE(fight.boss->teleportNearPlayer());
	// A failed search must leave the body exactly where it was, so the comparison has no
	// tolerance.
	EXPECT_EQ(body->GetPosition(), b2Vec2(8.0f, 1.35f));
	EXPECT_TRUE(logHas("no place beside the player"));
	fight.boss->startWalk();
	fight.boss->setState(bos::TeleportIn);
	fight.boss->onAnimationComplete(0, 1);
	fight.level.steps(40);
	EXPECT_EQ(fight.boss->getState(), bos::TeleportOut) << "he comes back where he was";

	// Now the orbit is about 31.35 m. A chord of 4 m is reached at about 7.3 degrees, so places
	// between there and 22 degrees qualify.
	world->setGravity(b2Vec2(0.0f, -30.0f));
	const b2Vec2 g(0.0f, -30.0f);
	// The place is drawn anew on each call, so one pass would say little about the limits.
	for (int i = 0; i < 40; ++i)
	{
		player->SetTransform(b2Vec2(0.0f, 1.35f), 0.0f);
		ASSERT_TRUE(fight.boss->teleportNearPlayer());
		const b2Vec2 p = body->GetPosition();
		const float r = (player->GetWorldCenter() - g).Length();
		EXPECT_NEAR((p - g).Length(), r, 1e-3f);
		EXPECT_GE((p - player->GetPosition()).Length(), 4.0f);
		// Both vectors have length r, as checked above, so their dot product over r * r is the
		// cosine of the angle between them. The division turns radians into degrees, and the limit
		// of 22.1 leaves 0.1 for rounding.
		const float apart = std::acos(b2Dot(p - g, player->GetWorldCenter() - g) / (r * r)) / 0.017453292f;
		EXPECT_LE(apart, 22.1f);
	}
}

// A wave over a near player hurts in every step, unless the light aura met it, which spares
// the player for the whole wave; a wave reaching a player beyond 10 m hurts once and runs the
// far-wave act, light or not.
TEST(BossOtherTest, TheDarkWaveHurtsANearPlayerEachStepAndAFarOneOnce)
{
	BossOtherFight fight;
	ASSERT_NE(fight.boss, nullptr);
	BossOther& boss = *fight.boss;
	EntityQueueManager* queue = EntityManager::getInstance()->getQueueManager();
	// Counts hurts by how far the entity queue grows. The level is not stepped meanwhile, so the
	// entries pile up and the difference is what these updates added.
	auto hurtsIn = [&](int steps) {
		const size_t before = queue->getPendingCount();
		for (int i = 0; i < steps; ++i)
			boss.fixedUpdate(kFrame);
		return static_cast<int>(queue->getPendingCount() - before);
	};
	boss.setState(bos::DarkWave);
	// The wave is opened by an event in the animation, not by entering the state, so the skeleton
	// has to run a little first.
	play(fight.skeleton, 0.15f);
	ASSERT_TRUE(boss.isWaveActive());
	EXPECT_EQ(hurtsIn(3), 3) << "8 m away, inside the wave";

	fight.player->setState(new LightAuraStateController());
	ASSERT_EQ(fight.player->getStateType(), PlayerStateTypeId::LightAura);
	EXPECT_EQ(hurtsIn(3), 0);
	// Being spared lasts for one wave, so this one is closed before the far case opens another.
	boss.onSpineEvent("wave_stop");
	EXPECT_FALSE(boss.isWaveActive());

	int farActs = 0;
	boss.setFarWaveAct(new SimpleAct([&farActs] { ++farActs; }));
	// 12 m from the boss, past the 10 m limit; the 8 m used above was inside it.
	fight.player->getMainBody()->SetTransform(b2Vec2(-12.0f, 1.35f), 0.0f);
	boss.onSpineEvent("wave_start");
	EXPECT_EQ(hurtsIn(3), 1) << "far away: once, even in the light";
	EXPECT_EQ(farActs, 1);
}
