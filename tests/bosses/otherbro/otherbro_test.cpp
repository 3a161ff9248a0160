/*
 * Checks the other brother by himself, without a battle handler: what a hit does to his life and
 * state, how skeleton events move his states along, and how he is saved, loaded and switched on
 * and off. The scene builds him in a scripted standing state, and tests of the fight first replace
 * it with the fighting one, because the two react differently to hits. Callbacks are filled with
 * counters or a list, so their number and order can be compared. States change at once on a call,
 * while replaced ones are freed in a later level step.
 */
#include "../BossTestSupport.h"

#include "bosses/otherbro/OtherBroMixTable.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyNormalStateController.h"
#include "bosses/otherbro/states/OtherBroDarkWaveStateController.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"
#include "bosses/otherbro/states/OtherBroTransformStateController.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "player/damage/PlayerAttackType.h"
#include "world/damage/TypedDamageInfo.h"

#include <algorithm>
#include <vector>

using namespace bosstest;

namespace
{
SceneBuilder broScene(bool sword = true, const std::string& skeleton = "OtherBro/skeleton")
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene);
	addOtherBro(scene, b2Vec2(0.0f, 1.35f), sword, skeleton);
	return scene;
}

/// One accepted player hit of 1.0 (the cooldown is let pass first).
void hit(OtherBro* bro, int attack = PlayerAttackType::ShovelWeak1, float damage = 1.0f)
{
	bro->setTimeSinceHit(1.0f);
	PlayerAttackDamageInfo info(nullptr, attack, 1);
	info.damage = damage;
	bro->takeDamage(&info);
}
} // namespace

TEST(OtherBroTest, TheRegistryBuildsHimReadyForTheScripts)
{
	Level level(broScene());
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bro);
	EXPECT_EQ(223, bro->getType());
	EXPECT_FALSE(bro->isInert());
	EXPECT_EQ(OtherBroStateId::Standing, bro->getStateId());
	// The scripted and the fighting stance share the id Standing, so the cast is needed to tell
	// them apart.
	EXPECT_NE(nullptr, dynamic_cast<OtherBroStandingEmptyNormalStateController*>(bro->getState()));
	EXPECT_FLOAT_EQ(15.0f, bro->getLife());
	for (const char* id : {"OTHER_BRO_DARK_WAVE", "OTHER_BRO_DASH_EXPLOSION", "BOSS_OTHER_TAKE_DAMAGE", "OTHER_BRO_DEAD_IDLE"})
		EXPECT_NE(nullptr, bro->getBossSound(id)) << id;
	EXPECT_NE(nullptr, bro->getSwordBody());
	EXPECT_TRUE(EntityManager::getInstance()->contains(bro));
}

TEST(OtherBroTest, DamageRuleCountsHitsToThePhasesAndKillsOnTheSixteenth)
{
	Level level(broScene());
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bro);
	int deaths = 0, weak = 0;
	bro->onDeath = [&]() { ++deaths; };
	bro->onWeakHit = [&]() { ++weak; };
	// The scripted stance ignores weak hits, so without this switch the count would not begin.
	bro->setState(new OtherBroStandingStateController());
	std::vector<int> after;
	for (int n = 1; n <= 16; ++n)
	{
		hit(bro);
		// Recorded before he is put back on his feet, so the list holds what each hit did.
		after.push_back(bro->getStateId());
		// Back on his feet for the next hit, as the fight would bring him.
		if (n < 16)
			bro->setState(new OtherBroStandingStateController());
	}
	std::vector<int> expected(16, OtherBroStateId::Standing);
	// Index n is hit n + 1. Starting from 15, the fifth hit leaves 10 and staggers him, and the
	// tenth leaves 5 and starts the change. The fifteenth leaves 0 with nothing special, and the
	// sixteenth goes to -1 and kills.
	expected[4] = OtherBroStateId::TakeDamageHard;
	expected[9] = OtherBroStateId::Transform;
	expected[15] = OtherBroStateId::FinalDeath;
	EXPECT_EQ(expected, after);
	EXPECT_EQ(1, deaths) << "the hit that took him to 0 was ordinary; the next one kills";
	EXPECT_EQ(16, weak);
	EXPECT_FLOAT_EQ(-1.0f, bro->getLife());
	EXPECT_EQ(16, level.started("BOSS_OTHER_TAKE_DAMAGE"));
}

TEST(OtherBroTest, HitsWithinTheCooldownOrNotByThePlayerChangeNothing)
{
	Level level(broScene());
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bro);
	bro->setState(new OtherBroStandingStateController());
	hit(bro);
	EXPECT_FLOAT_EQ(14.0f, bro->getLife());
	PlayerAttackDamageInfo again(nullptr, PlayerAttackType::ShovelWeak1, 2);
	again.damage = 1.0f;
	// The cooldown is 0.6 s with the limit included: 0.59 is refused and 0.6 accepted.
	bro->setTimeSinceHit(0.59f);
	bro->takeDamage(&again);
	EXPECT_FLOAT_EQ(14.0f, bro->getLife()) << "0.59 s after the last hit";
	bro->setTimeSinceHit(0.6f);
	bro->takeDamage(&again);
	EXPECT_FLOAT_EQ(13.0f, bro->getLife()) << "0.6 s after";

	// Large enough to show in his life if it counted, but not a player's attack. The zero hit
	// after it comes from the player and is refused for its amount.
	TypedDamageInfo blast(4, 5.0f);
	bro->setTimeSinceHit(1.0f);
	bro->takeDamage(&blast);
	hit(bro, PlayerAttackType::ShovelWeak1, 0.0f);
	EXPECT_FLOAT_EQ(13.0f, bro->getLife());

	// Walking he cannot be hurt at all.
	bro->setMovingState(2, OtherBroSpeedMode::Normal);
	hit(bro, PlayerAttackType::ShovelStrong1);
	EXPECT_FLOAT_EQ(13.0f, bro->getLife());
	EXPECT_EQ(OtherBroStateId::Moving, bro->getStateId());
}

TEST(OtherBroTest, AStrongHitStaggersHimExceptInTheDarkWaveOrHisChange)
{
	Level level(broScene());
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bro);
	int strong = 0;
	bro->onStrongHit = [&]() { ++strong; };
	// The controllers are created with the table, and each is handed to him by setState in the
	// loop, so none may be used twice.
	const struct
	{
		OtherBroStateController* state;
		int after;
	} cases[] = {
		{new OtherBroStandingStateController(), OtherBroStateId::TakeDamage},
		{new OtherBroDarkWaveStateController(), OtherBroStateId::DarkWave},
		{new OtherBroTransformStateController(), OtherBroStateId::Transform},
	};
	float life = bro->getLife();
	for (const auto& c : cases)
	{
		// From 14 a hit leads to 13, clear of the thresholds at 10 and 5, so the outcome depends
		// on the state alone.
		bro->setLife(14.0f);
		life = 14.0f;
		bro->setState(c.state);
		hit(bro, PlayerAttackType::KnifeStrong);
		EXPECT_EQ(c.after, bro->getStateId());
		EXPECT_FLOAT_EQ(life - 1.0f, bro->getLife());
	}
	EXPECT_EQ(3, strong);
	// From 10.5 to 9.5 the threshold wins even for a weak hit.
	bro->setState(new OtherBroStandingStateController());
	bro->setLife(10.5f);
	hit(bro);
	EXPECT_EQ(OtherBroStateId::TakeDamageHard, bro->getStateId());
}

TEST(OtherBroTest, TwoSwitchesInOneStepLeaveBothOldStatesUntilTheStepFreesThem)
{
	Level level(broScene());
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bro);
	// Frees whatever the set-up left behind, so the count below starts from 0.
	level.steps(1);
	ASSERT_EQ(0u, bro->getLeftStateCount());
	// Entering Transform calls the level at once, which switches him again.
	bro->onTransformStarted = [bro]() { bro->setState(new OtherBroStandingStateController()); };
	// The callback switches him while Transform is still being entered, so both the first state
	// and Transform are left within this one call. Freeing Transform at once would destroy an
	// object whose code is still running, which is why both wait for the step.
	bro->setState(new OtherBroTransformStateController());
	EXPECT_EQ(OtherBroStateId::Standing, bro->getStateId());
	EXPECT_EQ(2u, bro->getLeftStateCount());
	level.steps(1);
	EXPECT_EQ(0u, bro->getLeftStateCount());
	EXPECT_EQ(OtherBroStateId::Standing, bro->getStateId());
}

TEST(OtherBroTest, SaveAndLoad)
{
	Level level(broScene());
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bro);
	// 7 and skin 1 differ from what he is built with, so the saved values cannot be mere defaults.
	bro->setLife(7.0f);
	bro->setSkin(1);
	Json::Value saved = savedState(bro);
	EXPECT_EQ(1, saved["Skin"].asInt());
	EXPECT_EQ(0, saved["State"].asInt());
	EXPECT_DOUBLE_EQ(7.0, saved["Life"].asDouble());

	bro->setState(nullptr);
	EXPECT_EQ(1, savedState(bro)["State"].asInt()) << "no state saves 1";

	bro->setRestState();
	Json::Value rest(Json::objectValue);
	rest["Skin"] = 0;
	rest["Life"] = 3.5;
	// Skin and life are taken from this save even though its state is not applied.
	rest["State"] = 14;
	loadState(bro, rest);
	EXPECT_EQ(OtherBroStateId::Rest, bro->getStateId()) << "a saved 14 leaves the state the level set";
	EXPECT_FLOAT_EQ(3.5f, bro->getLife());
	EXPECT_EQ(0, bro->getSkin());

	Json::Value standing = rest;
	standing["State"] = 0;
	loadState(bro, standing);
	// Loading 0 gives the fighting stance, not the scripted one he is built with, though both save
	// as 0.
	EXPECT_NE(nullptr, dynamic_cast<OtherBroStandingStateController*>(bro->getState()));
	// A string where an object is expected must leave him as he was.
	loadState(bro, Json::Value("junk"));
	EXPECT_EQ(OtherBroStateId::Standing, bro->getStateId());
}

TEST(OtherBroTest, MixTableHas755PairsWithoutTheSixSnaps)
{
	const auto& pairs = OtherBroMixTable::pairs();
	EXPECT_EQ(755u, pairs.size());
	// Pairs have a direction, from first and to second, so a pair and its reverse are separate
	// entries.
	auto has = [&](const char* from, const char* to) {
		return std::find(pairs.begin(), pairs.end(), std::make_pair(std::string(from), std::string(to))) != pairs.end();
	};
	EXPECT_FALSE(has("StandEmpty", "StandEmptyNormal"));
	EXPECT_FALSE(has("Death", "StandEmptyNormal"));
	EXPECT_TRUE(has("StandEmptyNormal", "Jump"));
	EXPECT_TRUE(has("DeathEmpty", "FinalDeath"));
	EXPECT_FALSE(has("Jump", "Stand"));
	EXPECT_TRUE(has("Stand", "Attack1"));
}

TEST(OtherBroTest, WithoutHisSkeletonHeIsInertAndSafe)
{
	Level level(broScene(false, ""));
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bro);
	EXPECT_TRUE(bro->isInert());
	// 1 stands for having no state, the same value that is saved below.
	EXPECT_EQ(1, bro->getStateId());
	hit(bro);
	bro->teleportIn();
	// For a working boss this would put him into the entity manager; the inert one has to stay
	// out.
	bro->setActive(true);
	level.steps(3);
	EXPECT_FALSE(EntityManager::getInstance()->contains(bro));
	EXPECT_EQ(1, savedState(bro)["State"].asInt());
}

TEST(OtherBroTest, SetActiveTogglesEveryBodyAndHisPlaceInTheStep)
{
	Level level(broScene());
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bro);
	// One switch covers both bodies, the skeleton and the entity manager, and the second half
	// checks that it undoes all four.
	bro->setActive(false);
	EXPECT_FALSE(bro->getMainBody()->IsEnabled());
	EXPECT_FALSE(bro->getSwordBody()->IsEnabled());
	EXPECT_FALSE(bro->getSkeleton()->isVisible());
	EXPECT_FALSE(EntityManager::getInstance()->contains(bro));
	bro->setActive(true);
	EXPECT_TRUE(bro->getMainBody()->IsEnabled());
	EXPECT_TRUE(bro->getSwordBody()->IsEnabled());
	EXPECT_TRUE(bro->getSkeleton()->isVisible());
	EXPECT_TRUE(EntityManager::getInstance()->contains(bro));
}

TEST(OtherBroTest, TheSkeletonsEventsDriveTheStates)
{
	Level level(broScene());
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bro);
	SkeletonAnimationBody* skeleton = bro->getSkeleton();
	std::vector<std::string> heard;
	bro->onCreateBomb = [&]() { heard.push_back("create"); };
	bro->onSphereBirth = [&]() { heard.push_back("birth"); };
	bro->onBombStartFly = [&]() { heard.push_back("fly"); };
	bro->onAttackFinished = [&](OtherBroAttackType type) { heard.push_back("attack " + std::to_string(type)); };
	bro->onTransformFinished = [&]() { heard.push_back("transformed"); };

	bro->setSphereState();
	// Long enough for the Sphere animation to finish and bring him back to Standing before the
	// next state is asked for.
	play(skeleton, 1.3f);
	EXPECT_EQ(OtherBroStateId::Standing, bro->getStateId());
	// Attack indices start at 0, so 3 plays Attack4 and is reported as \"attack 3\".
	bro->setAttackState(3);
	EXPECT_EQ("Attack4", animationOf(skeleton));
	play(skeleton, 1.1f);
	bro->setState(new OtherBroTransformStateController());
	play(skeleton, 1.7f);
	EXPECT_EQ(1, bro->getSkin()) << "the change_skin event";
	bro->setDarkWaveState();
	play(skeleton, 0.9f);
	// Read halfway on purpose: the wave is still running after 0.9 s and ends within the next 0.8
	// s.
	EXPECT_GT(bro->getDarkWaveDistance(), 2.0f) << "the wave runs out from the root";
	play(skeleton, 0.8f);
	// The final entry comes from the dark wave, which reports its end through the same callback as
	// the strikes, as type 4.
	const std::vector<std::string> expected = {"create", "birth", "fly", "attack 3", "transformed", "attack 4"};
	EXPECT_EQ(expected, heard);
	EXPECT_EQ(OtherBroStateId::Standing, bro->getStateId());

	// A Sphere left between the birth and the throw still throws, once.
	heard.clear();
	bro->setSphereState();
	play(skeleton, 0.5f);
	// At 0.5 s the bomb is born but not thrown. Leaving the state makes up for the missing throw,
	// so a created bomb is not left waiting.
	bro->setRestState();
	// The extra parentheses keep the commas in the braces from splitting the macro's arguments.
	EXPECT_EQ((std::vector<std::string>{"create", "birth", "fly"}), heard);
}

TEST(OtherBroTest, TheSwordFollowsTheShovelBoneByFacing)
{
	Level level(broScene());
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bro);
	bro->setMovingState(2, OtherBroSpeedMode::Slow);
	// The sword's angle is brought up to date in the level step, so each change of facing needs
	// one before it is read.
	level.steps(1);
	const float right = bro->getSwordBody()->GetAngle();
	bro->sendEvent(OtherBroEvent::Left);
	level.steps(1);
	const float left = bro->getSwordBody()->GetAngle();
	EXPECT_GT(std::fabs(right - left), 1.0f) << "+90 mirrored against -90";
}

TEST(OtherBroTest, TheScriptedDeathChain)
{
	Level level(broScene());
	auto* bro = level.find<OtherBro>("OtherBro");
	ASSERT_NE(nullptr, bro);
	int finished = 0, emptyHits = 0, deadHits = 0;
	bro->onDeathEmptyFinished = [&]() { ++finished; };
	bro->onDeadEmptyHit = [&]() { ++emptyHits; };
	bro->onDeadHit = [&]() { ++deadHits; };
	// He is still in the scripted stance from the scene, where strength decides: this weak hit is
	// ignored and the strong one below starts the chain.
	hit(bro, PlayerAttackType::ShovelWeak2);
	EXPECT_EQ(OtherBroStateId::Standing, bro->getStateId()) << "a weak hit does nothing in a cut-scene";
	hit(bro, PlayerAttackType::ShovelStrong2);
	EXPECT_EQ(OtherBroStateId::DeathEmpty, bro->getStateId());
	play(bro->getSkeleton(), 1.3f);
	EXPECT_EQ(OtherBroStateId::DeadEmpty, bro->getStateId());
	EXPECT_EQ(1, finished);
	// A hit of no damage counts once he is down, though it is refused while he fights.
	hit(bro, PlayerAttackType::ShovelWeak1, 0.0f);
	EXPECT_EQ(1, emptyHits);
	EXPECT_EQ(OtherBroStateId::FinalDeath, bro->getStateId());
	play(bro->getSkeleton(), 1.6f);
	EXPECT_EQ(OtherBroStateId::Dead, bro->getStateId());
	// Three hits on the dead body, one without damage, have to give a single report.
	hit(bro, PlayerAttackType::ShovelWeak1, 0.0f);
	hit(bro);
	hit(bro);
	EXPECT_EQ(1, deadHits);
}
