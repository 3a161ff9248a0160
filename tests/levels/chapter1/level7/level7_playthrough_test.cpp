#include "support/ScriptedLevelFixture.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonComet.h"
#include "bosses/moon/CatcherBossMoonProcessHandler.h"
#include "levels/chapter1/level7/Level7Logic.h"
#include "objects/batteries/BatteryFactoryObject.h"
#include "objects/moons/Catcher.h"
#include "objects/switches/ButtonCatcher.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/PlayerStateController.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level7playthrough
{
class Level7PlayThrough : public ScriptedLevelFixture<Level7Logic>
{
protected:
	Level7PlayThrough() : ScriptedLevelFixture(6, "level7.xml", "lvl7.json") {}


	/// Plays a recording of the whole fight until the level is passed (half a minute past its last
	/// key at most). QM_LEVEL7_TRACE=n prints the fight every n frames while re-recording.
	::testing::AssertionResult playFight(Level7Logic* logic, const std::string& recording)
	{
		LevelInfo* level = _row->getLevelInfo();
		return playUntil(logic, recording, [level]() { return level->isCompleted(); });
	}

	/// The same, until done() holds.
	::testing::AssertionResult playUntil(Level7Logic* logic, const std::string& recording,
	                                     const std::function<bool()>& done);
};

::testing::AssertionResult Level7PlayThrough::playUntil(Level7Logic* logic, const std::string& recording,
                                                         const std::function<bool()>& done)
{
	BossMoon* boss = logic->getBoss();
	Player* player = logic->getPlayer();
	auto* comet = find<BossMoonComet>("BossMoonComet");
	if (!boss || !player || !comet)
		return ::testing::AssertionFailure() << "no moon, hero or comet";
	int frame = 0;
	int deaths = 0;
	const int every = std::getenv("QM_LEVEL7_TRACE") ? std::max(1, std::atoi(std::getenv("QM_LEVEL7_TRACE"))) : 0;
	const bool trace = every > 0;
	return play(
	    recording,
	    [&]() {
		    if (trace && PlayReport::get().getDeaths() != deaths)
		    {
			    deaths = PlayReport::get().getDeaths();
			    std::printf("f%d death %d, hurt by:", frame, deaths);
			    for (const std::string& name : PlayReport::get().getHurtBy())
				    std::printf(" %s", name.c_str());
			    std::printf("\n");
		    }
		    if (trace && frame % every == 0)
		    {
			    std::printf("f%d boss %d/%d life %d at %.1f hand %.1f r %.1f | comet %.1f | player %.1f state %d | catchers", frame,
			                boss->getStateId(), boss->getDirection(), boss->getLife(), polarOf(boss->getMainBody()),
			                polarOf(boss->getArmLeftBody()), boss->getArmLeftBody()->GetPosition().Length(),
			                comet->getState() == 0 ? polarOf(comet->getMainBody()) : 0.0f,
			                polarOf(player->getMainBody()),
			                player->getCurrentState() ? static_cast<int>(player->getCurrentState()->getStateType())
			                                          : -1);
			    for (Catcher* catcher : logic->getCatchers())
				    std::printf(" %d/%d", catcher->getState(), logic->getButtonOf(catcher)->getState());
			    Player* other = logic->getOther();
			    std::printf(" | other %d", other && other->getCurrentState()
			                                   ? static_cast<int>(other->getCurrentState()->getStateType())
			                                   : -1);
			    std::printf(" | factory %d dialog %s\n", find<BatteryFactoryObject>("BatteryFactory")->getState(),
			                currentDialog(logic).c_str());
		    }
		    ++frame;
		    return done();
	    },
	    60 * 30);
}
} // namespace level7playthrough

using namespace level7playthrough;

// The recorded keys bring the hero out of the light and take the battery from its cabinet; the
// moon, woken in the first catcher, kills him once with its smash, and from the growl he fights on
// over that catcher, where it comes to him alike whichever way it woke circling. Acting on what
// the moon does, not on the clock, he leads it over the second, third, first and fourth catchers
// in turn and overloads each under it, out of reach of its arms and comets, until the press at its
// last life brings the final grab. Thrown free, out of reach of its last blow, he crawls right,
// the Other comes and speaks, and the shovel ends the first chapter into the first hospital. When
// the scene changes, edit or re-record level7_playthrough.txt.
TEST_F(Level7PlayThrough, TheMoonBeatenWithTheCatchers)
{
	openStore();
	Level7Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(playFight(logic, "level7_playthrough.txt"));
	EXPECT_EQ(saved(logic->getBoss())["Life"], 0);
	expectUsed({"Battery", "BatteryFactory", "Catcher", "CatcherButton1", "CatcherButton2", "CatcherButton3",
	            "CatcherButton4"});
	EXPECT_TRUE(hurtBy("BossMoon")) << "the moon never hurt the hero";
	expectCheckpoints(1);
	expectLevelEnd("Hospital 1", "the Other's shovel did not end the level", {"LVL7_BOOS_MOON_KILLER"});
}

// The way of a player who must not die (a hardcore run): the same fight, but at the first smash
// the hero already stands over the first catcher, where its blow only knocks him down; the
// catchers take its four lives as before and the ending is the same.
TEST_F(Level7PlayThrough, TheMoonBeatenWithoutADeath)
{
	openStore();
	Level7Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(playFight(logic, "level7_hardcore.txt"));
	expectNoDeaths();
	EXPECT_EQ(logic->getDeathCount(), 0);
	EXPECT_EQ(saved(logic->getBoss())["Life"], 0);
	expectUsed({"Battery", "BatteryFactory", "Catcher", "CatcherButton1", "CatcherButton2", "CatcherButton3",
	            "CatcherButton4"});
	expectCheckpoints(1);
	expectLevelEnd("Hospital 1", "the Other's shovel did not end the level", {"LVL7_BOOS_MOON_KILLER"});
}

// A hero who waits under the flying moon is in the way of the comet it throws down.
TEST_F(Level7PlayThrough, AFallingCometKillsTheHeroItMeets)
{
	ASSERT_NE(build(), nullptr);
	ASSERT_TRUE(play("level7_comet.txt", [&]() { return hurtBy("BossMoonComet"); }, 60 * 40));
	EXPECT_TRUE(hurtBy("BossMoonComet")) << "the comet missed the hero";
}

// A hero beside the spot where a comet comes down is caught in its blast.
TEST_F(Level7PlayThrough, TheCometsBlastKillsTheHeroBesideItsFall)
{
	ASSERT_NE(build(), nullptr);
	ASSERT_TRUE(play("level7_blast.txt", [&]() { return hurtBy("BossMoonCometBoom"); }, 60 * 40));
	EXPECT_TRUE(hurtBy("BossMoonCometBoom")) << "the blast missed the hero";
}

// Past the first smash, the hero powers the second catcher and lets its hold run out under the
// moon: the smash that breaks it free passes over him, lets the catcher go and puts the battery
// back in its cabinet, and the moon flies on with all its lives. Then he waits under it, where its
// blows miss, until it reaches out to eat, steps into its hand and is eaten: held in its mouth, he
// is bitten and his death ends in the level's reload.
TEST_F(Level7PlayThrough, TheSmashAtTheEndOfAHoldAndTheMoonEatingTheHero)
{
	Level7Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossMoon* boss = logic->getBoss();
	auto* battery = find<InventoryObject>("Battery");
	auto* factory = find<BatteryFactoryObject>("BatteryFactory");
	ASSERT_NE(boss, nullptr);
	ASSERT_NE(battery, nullptr);
	ASSERT_NE(factory, nullptr);
	int before = boss->getStateId();
	Catcher* broken = nullptr;
	int holdsRunOut = 0;
	bool freed = false;
	ASSERT_TRUE(playUntil(logic, "level7_eaten.txt",
	                 [&]() {
		                 const int now = boss->getStateId();
		                 if (before == 11 && now == 22)
		                 {
			                 ++holdsRunOut;
			                 for (Catcher* catcher : logic->getCatchers())
				                 if (logic->getHandlerOf(catcher)->isCaught())
					                 broken = catcher;
		                 }
		                 // As the smash is over: what it let go of, and whom it spared.
		                 if (before == 22 && now != 22 && broken && !freed)
		                 {
			                 freed = true;
			                 EXPECT_EQ(broken->getState(), 2) << "the smashed catcher still holds";
			                 EXPECT_EQ(logic->getButtonOf(broken)->getState(), 0) << "its button is still lit";
			                 EXPECT_FALSE(logic->getHandlerOf(broken)->isCaught());
			                 EXPECT_FALSE(broken->isItemUsed(battery)) << "the battery stayed in the catcher";
			                 EXPECT_TRUE(factory->isItemUsed(battery)) << "the battery is not back in its cabinet";
			                 EXPECT_EQ(boss->getLife(), 4);
			                 EXPECT_EQ(PlayReport::get().getDeaths(), 0) << "the smash struck the hero under it";
		                 }
		                 before = now;
		                 return logic->getDeathCount() > 0;
	                 }));
	EXPECT_EQ(holdsRunOut, 1);
	ASSERT_NE(broken, nullptr) << "no hold ran out";
	EXPECT_NE(broken, logic->getCatchers().front()) << "the first catcher's smash is not a hold running out";
	EXPECT_TRUE(freed);
	EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>{"EatenByMoon"});
	EXPECT_EQ(boss->getGrabbedPlayer(), logic->getPlayer());
	EXPECT_EQ(logic->getDeathCount(), 1) << "the eaten hero's death never ended";
}

namespace level7playthrough
{
/// True when a sensor of the moon's own body (not an arm) touches one of the hero's bodies.
bool moonsDiscTouches(BossMoon* moon, Player* player)
{
	for (b2ContactEdge* edge = moon->getMainBody()->GetContactList(); edge; edge = edge->next)
	{
		b2Contact* contact = edge->contact;
		if (!contact->IsTouching())
			continue;
		const bool moonIsA = contact->GetFixtureA()->GetBody() == moon->getMainBody();
		const b2Fixture* own = moonIsA ? contact->GetFixtureA() : contact->GetFixtureB();
		if (!own->IsSensor())
			continue;
		for (const WorldObject::BodyInfo& body : player->getBodies())
			if (body.first == edge->other)
				return true;
	}
	return false;
}
} // namespace level7playthrough

// Past the first smash, the hero lets the second catcher's hold run out and stands under the
// middle of the held moon; as its blow begins he jumps, and the moon's body kills him: its arms
// come down more than 3 m away, and it is the body's disc that touches him as he dies.
TEST_F(Level7PlayThrough, AJumpIntoTheMoonsBodyInItsCatcherBlowKillsTheHero)
{
	Level7Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	BossMoon* boss = logic->getBoss();
	Player* player = logic->getPlayer();
	ASSERT_NE(boss, nullptr);
	bool died = false;
	int stateAtDeath = 0;
	float nearestArm = 0.0f;
	bool discTouched = false;
	ASSERT_TRUE(playUntil(logic, "level7_body_blow.txt", [&]() {
		if (!died && player->isDead())
		{
			died = true;
			stateAtDeath = boss->getStateId();
			const b2Vec2 hero = player->getMainBody()->GetPosition();
			nearestArm = std::min((boss->getArmLeftBody()->GetPosition() - hero).Length(),
			                      (boss->getArmRightBody()->GetPosition() - hero).Length());
			discTouched = moonsDiscTouches(boss, player);
		}
		return died;
	}));
	ASSERT_TRUE(died) << "the jump into the moon's body did not kill him";
	EXPECT_EQ(stateAtDeath, 22) << "he died outside the catcher blow";
	EXPECT_GT(nearestArm, 3.0f) << "an arm was near enough to strike";
	EXPECT_TRUE(discTouched) << "the moon's body did not touch him";
	EXPECT_TRUE(hurtBy("BossMoon"));
	EXPECT_EQ(boss->getLife(), 4);
}
