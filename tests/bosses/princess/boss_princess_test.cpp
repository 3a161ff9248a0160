/*
 * Tests the princess by herself, with no handler and no player in the level. Fight builds her
 * level and replaces most of her hooks by functions that write a name into one log, so a test can
 * check which hooks fired and in what order. A test puts her into a state by a setter, an event or
 * a hit, lets play carry the animation on, and then reads her state number, the log and the sounds
 * started. The log runs on through a test, which is why it is cleared before a new stretch is
 * compared.
 */
#include "PrincessTestScene.h"

#include "bosses/common/PlayerLightAuraDamageInfo.h"
#include "bosses/otherbro/OtherBroDarkWaveDamageInfo.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "engine/base/RandomHelper.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <memory>

using namespace objecttest;
using namespace bosstest;

namespace
{
SceneBuilder princessScene(bool withSkeleton = true)
{
	SceneBuilder scene;
	addPrincess(scene, withSkeleton);
	return scene;
}

using Calls = std::vector<std::string>;

/// The princess of the scene with a log of her hooks.
struct Fight
{
	explicit Fight(bool withSkeleton = true) : level(princessScene(withSkeleton))
	{
		// If she is missing the constructor leaves at once with the pointer null; the tests assert
		// on it before they use her.
		princess = level.find<BossPrincess>("BossPrincess");
		if (!princess)
			return;
		skeleton = princess->getSkeleton();
		// The table holds the addresses of her own hook members, so the loop can fill them all in
		// one way. The functions put in capture this Fight, which therefore must stay where it is
		// and not be copied.
		const std::pair<std::function<void()>*, const char*> hooks[] = {
			{&princess->onTransformationFinished, "transformationFinished"},
			{&princess->onTransformationScream, "transformationScream"},
			{&princess->onFootstep, "footstep"},
			{&princess->onPawGroundHit, "pawGroundHit"},
			{&princess->onTailsGroundHit, "tailsGroundHit"},
			{&princess->onSpikesGroundHit, "spikesGroundHit"},
			{&princess->onScream, "scream"},
			{&princess->onScreamSimpleFinished, "screamSimpleFinished"},
			{&princess->onStunnedHit, "stunnedHit"},
			{&princess->onKilled, "killed"},
			{&princess->onLifeThreshold, "lifeThreshold"},
			{&princess->onAttackTailsFinished, "attackTailsFinished"},
			{&princess->onDarkWaveHit, "darkWaveHit"},
			{&princess->onLightStun, "lightStun"}};
		for (const auto& hook : hooks)
		{
			const std::string name = hook.second;
			*hook.first = [this, name] { calls.push_back(name); };
		}
	}

	void play(float seconds) { run(level, skeleton, seconds); }
	void hit(int type, float damage = 1.0f)
	{
		// Types other than light and dark wave fall through to a knife blow. The damage can be set
		// because a blow of zero is a case of its own.
		std::unique_ptr<DamageInfo> info;
		if (type == DamageType::PlayerLightAuraDamageInfo)
			info = std::make_unique<PlayerLightAuraDamageInfo>();
		else if (type == DamageType::OtherBroDarkWaveDamageInfo)
			info = std::make_unique<OtherBroDarkWaveDamageInfo>();
		else
			info = std::make_unique<PlayerAttackDamageInfo>(nullptr, 0, 1);
		info->damage = damage;
		princess->takeDamage(info.get());
	}
	b2Body* part(const std::string& name) const { return princess->getBodyInfo(name).first; }
	int damageTypeOf(const std::string& name)
	{
		// A part that is not found leads to a null fixture instead of a crash here. The result -1
		// means that the part deals no damage in her present state.
		b2Body* body = part(name);
		DamageFixtureItem touch(body ? body->GetFixtureList() : nullptr, nullptr);
		std::unique_ptr<DamageInfo> info(princess->getDamageInfo(&touch));
		return info ? info->getType() : -1;
	}

	Level level;
	BossPrincess* princess = nullptr;
	SkeletonAnimationBody* skeleton = nullptr;
	Calls calls;
};
} // namespace

TEST(BossPrincessTest, IsBuiltByTheRegistryAndWaitsHiddenOnTheFirstFrameOfHerRising)
{
	Fight fight;
	BossPrincess* princess = fight.princess;
	ASSERT_NE(princess, nullptr);
	ASSERT_FALSE(princess->isInert());
	EXPECT_EQ(princess->getType(), 219);
	EXPECT_EQ(princess->getStateId(), 0);
	EXPECT_EQ(savedState(princess)["State"].asInt(), 0);
	princess->setHiddenState();
	// Half a second of play leaves the track at 0, so the hidden state holds the animation still
	// and does not merely hide it.
	fight.play(0.5f);
	EXPECT_EQ(animationOf(fight.skeleton), "Transformation");
	EXPECT_FLOAT_EQ(fight.skeleton->getCurrent(0)->getTrackTime(), 0.0f);
	princess->setTransformationState();
	// 1.2 s outlasts the animation of 1.0 s. The scream sits at 0.5 s, so it must come before the
	// finish in the log.
	fight.play(1.2f);
	EXPECT_EQ(princess->getStateId(), 2) << "she holds the last frame until the level moves her on";
	EXPECT_EQ(fight.calls, (Calls{"transformationScream", "transformationFinished"}));
	EXPECT_EQ(fight.level.started("BOSS_PRINCESS_TRANSFORMATION"), 1);
}

TEST(BossPrincessTest, WithoutSkeletonSheStaysInertAndSaysSo)
{
	Fight fight(false);
	ASSERT_NE(fight.princess, nullptr);
	EXPECT_TRUE(fight.princess->isInert());
	EXPECT_TRUE(logHas("BossPrincess BossPrincess lacks its skeleton Monster"));
	// An order and a hit that would move a working princess both leave her in state 0.
	fight.princess->setWalkState(1);
	fight.hit(DamageType::OtherBroDarkWaveDamageInfo);
	fight.play(0.1f);
	EXPECT_EQ(fight.princess->getStateId(), 0);
}

TEST(BossPrincessTest, WalkAndRunFollowTheHandlersOrders)
{
	// {start in run, event, expected state}
	const struct
	{
		bool running;
		int event;
		int state;
	} cases[] = {
		{false, BossPrincessEvent::Attack1, 6},      {false, BossPrincessEvent::Attack2, 7},
		{false, BossPrincessEvent::AttackTails, 8},  {false, BossPrincessEvent::AttackSpikes, 10},
		{false, BossPrincessEvent::ScreamSummon, 19}, {false, BossPrincessEvent::ScreamSimple, 18},
		{false, BossPrincessEvent::GrabAndEat, 11},  {false, BossPrincessEvent::AttackPile, 9},
		{false, BossPrincessEvent::Walk, 4},         {false, BossPrincessEvent::Run, 5},
		{false, BossPrincessEvent::ScreamCry, 13},   {false, BossPrincessEvent::HumanTransformation, 3},
		{false, 15, 4},                              {true, BossPrincessEvent::Walk, 4},
		{true, BossPrincessEvent::Run, 5},           {true, BossPrincessEvent::HumanTransformation, 5},
		{true, BossPrincessEvent::Attack1, 6},       {true, BossPrincessEvent::ScreamCry, 13},
	};
	Fight fight;
	BossPrincess* princess = fight.princess;
	ASSERT_NE(princess, nullptr);
	// She is put back into her gait before every event, since the one before has usually moved her
	// on. An event she does not answer leaves that gait: the number 15 keeps her walking in 4, and
	// HumanTransformation, which works from a walk, keeps her running in 5.
	for (const auto& c : cases)
	{
		if (c.running)
			princess->setRunStateFacing(1);
		else
			princess->setWalkState(1);
		princess->sendEvent(c.event);
		EXPECT_EQ(princess->getStateId(), c.state) << "running " << c.running << " event " << c.event;
	}

	princess->setWalkState(1);
	EXPECT_FLOAT_EQ(princess->getMovement()->moveSpeed, 7.0f);
	princess->faceLeftEvent();
	EXPECT_EQ(princess->getFacing(), 1) << "already facing left";
	// The picture is drawn facing left, so a positive scale means left and a negative one means
	// right.
	EXPECT_GT(fight.skeleton->getScaleX(), 0.0f);
	princess->faceRightEvent();
	EXPECT_EQ(princess->getFacing(), 2);
	EXPECT_LT(fight.skeleton->getScaleX(), 0.0f);
	princess->runEvent();
	EXPECT_EQ(princess->getStateId(), 5);
	EXPECT_FLOAT_EQ(princess->getMovement()->moveSpeed, 15.0f);
	fight.calls.clear();
	// The run animation lasts 1.0 s with its footstep at 0.5 s, so one second holds exactly one
	// step.
	fight.play(1.0f);
	EXPECT_EQ(fight.calls, (Calls{"footstep"}));
	EXPECT_EQ(fight.level.started("BOSS_PRINCESS_WALK_FOOTSTEP"), 1);
}

TEST(BossPrincessTest, TurningSwapsTheActivePartBodiesInTheNextStep)
{
	Fight fight;
	BossPrincess* princess = fight.princess;
	ASSERT_NE(princess, nullptr);
	princess->setWalkState(1);
	// A short run first lets the bodies settle for her left side, so that the change seen below
	// comes from the turn.
	fight.play(0.05f);
	EXPECT_TRUE(fight.part("HeadBodyLeft")->IsEnabled());
	EXPECT_FALSE(fight.part("Arm1BodyRight")->IsEnabled());
	princess->faceRightEvent();
	// The turn alone does not switch the bodies; a level step has to pass before they can be
	// checked.
	fight.level.steps(1);
	EXPECT_FALSE(fight.part("HeadBodyLeft")->IsEnabled());
	EXPECT_TRUE(fight.part("HeadBodyRight")->IsEnabled());
	EXPECT_TRUE(fight.part("Arm2BodyRight")->IsEnabled());
	EXPECT_TRUE(fight.part("Mouth1")->IsEnabled()) << "the mouths serve both sides";
	EXPECT_EQ(princess->getHeadBody(), fight.part("HeadBodyRight"));
}

TEST(BossPrincessTest, LightMakesHerHideOrCryExceptWhereSheAlreadyDoesAndTheDarkWaveKnocksHerOver)
{
	Fight fight;
	BossPrincess* princess = fight.princess;
	ASSERT_NE(princess, nullptr);
	// A fixed seed makes the draws the same in each run. At two in three, about 20 of the 30
	// rounds should end in hiding, state 17, and 10 in crying, state 12; the checks ask only that
	// hiding leads and crying occurs.
	engine::RandomHelper::seed(5);
	int hid = 0;
	int cried = 0;
	for (int i = 0; i < 30; ++i)
	{
		princess->setWalkState(1);
		fight.hit(DamageType::PlayerLightAuraDamageInfo);
		const int state = princess->getStateId();
		EXPECT_TRUE(state == 17 || state == 12) << state;
		(state == 17 ? hid : cried)++;
		fight.play(kFrame);
	}
	EXPECT_GT(hid, cried) << "two times in three she hides";
	EXPECT_GT(cried, 0);

	// In these states the light must change nothing, so each setter is paired with the number she
	// keeps. Crying and getting up share the number 12.
	const std::pair<void (BossPrincess::*)(), int> unlit[] = {
		{&BossPrincess::setScreamSimpleState, 18}, {&BossPrincess::setScreamSummonState, 19},
		{&BossPrincess::setCryState, 12},          {&BossPrincess::setGetUpState, 12},
		{&BossPrincess::setHidingFromLightState, 17}};
	for (const auto& state : unlit)
	{
		(princess->*state.first)();
		fight.hit(DamageType::PlayerLightAuraDamageInfo);
		EXPECT_EQ(princess->getStateId(), state.second);
	}

	// The dark wave knocks her over from walking, screaming or hiding; not while summoning.
	princess->onDarkWaveHit = nullptr;
	for (auto setter : {&BossPrincess::setHidingFromLightState, &BossPrincess::setScreamSimpleState,
	                    &BossPrincess::setAttack1State, &BossPrincess::setCryState})
	{
		(princess->*setter)();
		fight.hit(DamageType::OtherBroDarkWaveDamageInfo);
		EXPECT_EQ(princess->getStateId(), 14);
	}
	// Both kinds of hit are tried against the tails, so neither the knock-over nor the hiding may
	// break off that attack.
	princess->setAttackTailsState();
	fight.hit(DamageType::OtherBroDarkWaveDamageInfo);
	fight.hit(DamageType::PlayerLightAuraDamageInfo);
	EXPECT_EQ(princess->getStateId(), 8) << "hits pass her by while she lashes her tails";
	princess->setWalkState(1);
	fight.hit(DamageType::PlayerAttackDamageInfo);
	EXPECT_EQ(princess->getStateId(), 4) << "the knife does nothing to her outside the stun";
	fight.play(0.1f);
}

TEST(BossPrincessTest, ThreeKnifeHitsWhileLitKillHerWithTwoThresholdsOnTheWay)
{
	Fight fight;
	BossPrincess* princess = fight.princess;
	ASSERT_NE(princess, nullptr);
	princess->setWalkState(1);
	fight.hit(DamageType::OtherBroDarkWaveDamageInfo);
	EXPECT_EQ(fight.calls, (Calls{"darkWaveHit"}));
	// 0.6 s outlasts the half-second animation of her fall, after which she lies in state 15.
	fight.play(0.6f);
	EXPECT_EQ(princess->getStateId(), 15) << "knocked over, then lying stunned";
	fight.hit(DamageType::PlayerAttackDamageInfo);
	EXPECT_EQ(princess->getStateId(), 15) << "the knife needs the light";

	for (int blow = 1; blow <= 3; ++blow)
	{
		fight.calls.clear();
		// A blow leaves her in state 3, where the next one would not count, so she is laid down
		// again for every round.
		princess->setStanDarkWaveState();
		fight.hit(DamageType::PlayerLightAuraDamageInfo);
		EXPECT_EQ(princess->getStateId(), 16);
		fight.hit(DamageType::PlayerAttackDamageInfo, 0.0f);
		EXPECT_EQ(princess->getStateId(), 16) << "a blow of nothing";
		// The blows take her life from 3 to 2 and from 2 to 1. The third kills her, and getLife
		// still reads 1 then: the last life is not subtracted. It also fires killed in place of
		// the threshold and the stunned hit.
		fight.hit(DamageType::PlayerAttackDamageInfo);
		if (blow < 3)
		{
			EXPECT_EQ(fight.calls, (Calls{"lightStun", "lifeThreshold", "stunnedHit"})) << blow;
			EXPECT_EQ(princess->getStateId(), 3);
			EXPECT_FLOAT_EQ(princess->getLife(), 3.0f - blow);
		}
		else
		{
			EXPECT_EQ(fight.calls, (Calls{"lightStun", "killed"}));
			EXPECT_EQ(princess->getStateId(), 22);
			EXPECT_FLOAT_EQ(princess->getLife(), 1.0f);
		}
		fight.play(kFrame);
	}
	// Three sounds for three real blows: the zero blows and the knife without light made none.
	EXPECT_EQ(fight.level.started("UNBORN_TAKE_KNIFE_DAMAGE"), 3);
	EXPECT_EQ(fight.level.started("BOSS_PRINCESS_DEATH"), 1);
}

TEST(BossPrincessTest, AMissedGrabEndsTheGrabAndAHeldPlayerIsForgottenAfterIt)
{
	Fight fight;
	BossPrincess* princess = fight.princess;
	ASSERT_NE(princess, nullptr);
	princess->setWalkState(1);
	princess->sendEvent(BossPrincessEvent::GrabAndEat);
	// During a grab her hand carries the grab damage and her mouth none, so touching the mouth
	// does not hurt.
	EXPECT_EQ(fight.damageTypeOf("Arm1BodyLeft"), DamageType::BossPrincessGrabDamageInfo);
	EXPECT_EQ(fight.damageTypeOf("Mouth1"), -1);
	// 0.4 s passes grab_player at 0.3 s and stops short of the later events. She is walking by
	// then, so it is the missed grab and not the end of the animation that moved her on.
	fight.play(0.4f);
	EXPECT_EQ(princess->getStateId(), 4) << "nobody in her hand at grab_player";
	EXPECT_EQ(fight.level.started("BOSS_PRINCESS_GRAB_SWING"), 1);
	EXPECT_EQ(fight.level.started("BOSS_PRINCESS_EAT_PLAYER"), 0);

	// A player held once is not taken for held at the next grab.
	princess->setGrabAndEatState();
	// The address stands for some player that is not null and points to no Player at all. Nothing
	// may look into it, so the state is changed straight away, with no play in between.
	princess->grabbedPlayer = reinterpret_cast<Player*>(&fight);
	princess->setWalkState(1);
	EXPECT_EQ(princess->getGrabbedPlayer(), nullptr);
}

TEST(BossPrincessTest, AttacksHurtWithTheirOwnPartsAndEndInAWalk)
{
	Fight fight;
	BossPrincess* princess = fight.princess;
	ASSERT_NE(princess, nullptr);
	princess->setAttack1State();
	EXPECT_EQ(fight.damageTypeOf("Mouth3"), DamageType::BossPrincessDamageInfo);
	EXPECT_EQ(fight.damageTypeOf("HeadBodyLeft"), -1);
	// 0.6 s covers the whole attack of 0.5 s. The animation has a swing at 0.1 s as well, but the
	// paw's blow at 0.3 s is what reaches the log.
	fight.play(0.6f);
	EXPECT_EQ(princess->getStateId(), 4);
	EXPECT_EQ(fight.calls, (Calls{"pawGroundHit"}));
	princess->setAttackSpikesState();
	// The same head is asked three times in this test: it deals nothing in the first attack, the
	// plain damage with the spikes and the ground hit with the tails. The state decides, not the
	// part alone.
	EXPECT_EQ(fight.damageTypeOf("HeadBodyLeft"), DamageType::BossPrincessDamageInfo);
	princess->setAttackTailsState();
	EXPECT_EQ(fight.damageTypeOf("HeadBodyLeft"), DamageType::BossPrincessGroundHitDamageInfo);
	fight.calls.clear();
	fight.play(0.6f);
	// The blow at 0.3 s comes before the finish, and she must be walking again by the end.
	EXPECT_EQ(fight.calls, (Calls{"tailsGroundHit", "attackTailsFinished"}));
	EXPECT_EQ(princess->getStateId(), 4);
	princess->setAttack2State();
	// An attack can be cut short: the order for the tails is obeyed in the middle of the second
	// attack.
	princess->sendEvent(BossPrincessEvent::AttackTails);
	EXPECT_EQ(princess->getStateId(), 8);
}

TEST(BossPrincessTest, SaveAndLoadRestoreWalkingOrRunningLifeAndFacing)
{
	Fight fight;
	BossPrincess* princess = fight.princess;
	ASSERT_NE(princess, nullptr);
	Json::Value saved;
	// Every value differs from those of a fresh princess facing left with three lives, so a field
	// that is not loaded shows up.
	saved["State"] = 5;
	saved["Direction"] = 2;
	saved["Life"] = 1.0;
	saved["Opacity"] = 128;
	loadState(princess, saved);
	EXPECT_EQ(princess->getStateId(), 5);
	EXPECT_EQ(princess->getFacing(), 2);
	EXPECT_LT(fight.skeleton->getScaleX(), 0.0f);
	EXPECT_EQ(fight.skeleton->getOpacity(), 128);
	// Saving again right after the load must give the same values, which checks both directions
	// with one set of numbers.
	const Json::Value again = savedState(princess);
	EXPECT_EQ(again["State"].asInt(), 5);
	EXPECT_EQ(again["Direction"].asInt(), 2);
	EXPECT_FLOAT_EQ(again["Life"].asFloat(), 1.0f);

	saved["State"] = 4;
	saved["Direction"] = 1;
	loadState(princess, saved);
	EXPECT_EQ(princess->getStateId(), 4);
	EXPECT_GT(fight.skeleton->getScaleX(), 0.0f);
	// A stun is not taken up from the save: 16 comes back as a walk, 4.
	saved["State"] = 16;
	loadState(princess, saved);
	EXPECT_EQ(princess->getStateId(), 4) << "the level script restores the stun";
	// A string where an object is expected must be passed over and leave her walking.
	loadState(princess, Json::Value("junk"));
	EXPECT_EQ(princess->getStateId(), 4);

	// With one life left the next lit knife hit kills.
	princess->setStanLightState();
	fight.hit(DamageType::PlayerAttackDamageInfo);
	EXPECT_EQ(princess->getStateId(), 22);
	EXPECT_EQ(fight.calls, (Calls{"killed"}));
	fight.play(kFrame);
}
