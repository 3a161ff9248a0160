#include "support/ScriptedLevelFixture.h"

#include "levels/chapter3/level19/Level19Logic.h"
#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/armormonster/ArmorMonsterEvent.h"
#include "creatures/spider/Spider.h"
#include "objects/doors/Gate.h"
#include "objects/platforms/BigMovingBlock.h"
#include "objects/platforms/Lvl19Pile.h"
#include "objects/repairables/Lvl19Ladder.h"
#include "objects/switches/UpdownSwitcher.h"
#include "player/Player.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace scriptedlevel;

namespace level19playthrough
{
class Level19PlayThrough : public ScriptedLevelFixture<Level19Logic>
{
protected:
	Level19PlayThrough() : ScriptedLevelFixture(18, "level19.xml", "lvl19.json") {}
};
} // namespace level19playthrough

using level19playthrough::Level19PlayThrough;

// The recorded keys bring the hero out of the home door and right through the trap corridor
// (the button drops the ceiling behind and opens the inner door ahead), under the ledge of the
// sleeping spider, to the bell: one blow wakes the spider, the hero steps past the bell, the
// spider's bite lights the eye lock and the gate opens; past it the hero switches the pile
// down over the way of the spider on its rounds there, the spider meets the marked place under
// it and walks off along its second route, beyond the Home, and after its wait the pile rises
// again; on to the Home, where his light mends the ladder beside it and he stands on its rung
// until it lets go; the Home's Action ends the level and opens level 20. Behind the start the
// loose pile has dropped onto the ground meanwhile, and only then does its cap carry. When the
// scene changes, edit or re-record level19_playthrough.txt.
TEST_F(Level19PlayThrough, ThroughTheTrapAndTheSpiderGateToTheHomeDoor)
{
	openStore();
	Level19Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	Player* player = find<Player>("Player");
	auto* spider = find<Spider>("SpiderPile");
	auto* block = find<BigMovingBlock>("PileMovingBlock");
	auto* switcher = find<UpdownSwitcher>("PileUpdownSwitcher");
	auto* pile = find<Lvl19Pile>("Lvl19Pile");
	auto* ladder = find<Lvl19Ladder>("Lvl19Ladder");
	ASSERT_TRUE(player && spider && block && switcher && pile && ladder);
	ASSERT_NE(pile->getSupportFixture(), nullptr);
	ASSERT_FALSE(ladder->getRepairedFixtures().empty());
	// The pile's cap carries nothing while it hangs; the ladder's rung holds only in the light.
	bool capCarriedInTheAir = false;
	bool ladderMended = false;
	bool rungHeld = false;
	bool stoodOnTheRung = false;
	b2Fixture* rung = ladder->getRepairedFixtures().front();
	// QM_TRACE_PLAYTHROUGH=1 prints where the hero is twice a second, to re-record by.
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	const int every = std::getenv("QM_TRACE_EVERY") ? std::max(1, std::atoi(std::getenv("QM_TRACE_EVERY"))) : 30;
	int frame = 0;
	ASSERT_TRUE(play("level19_playthrough.txt",
	                 [&]() {
		                 if (trace && frame++ % every == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 const b2Vec2 s = spider->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f lift %.2f state %d gate %d spider %.1f %s block %d "
			                             "rung %d\n",
			                             frame - 1, std::atan2(p.y, p.x) * 57.29578f, p.Length() - 18.0f,
			                             static_cast<int>(player->getStateType()),
			                             find<Gate>("SpiderGate")->getState(), std::atan2(s.y, s.x) * 57.29578f,
			                             spider->getMovementGroupName().c_str(), block->state,
			                             rung->GetFilterData().categoryBits != 0 ? 1 : 0);
		                 }
		                 const bool capSolid = pile->getSupportFixture()->GetFilterData().categoryBits != 0;
		                 capCarriedInTheAir = capCarriedInTheAir || (capSolid && !pile->isHitGround());
		                 ladderMended = ladderMended || ladder->getRepairState() == 1;
		                 rungHeld = rungHeld || rung->GetFilterData().categoryBits != 0;
		                 // On the rung: touching it with his middle half a metre over it, not bumping its end.
		                 b2Body* ladderBody = ladder->getMainBody();
		                 const float over = ladderBody->GetLocalPoint(player->getMainBody()->GetPosition()).y -
		                                    ladderBody->GetLocalPoint(rung->GetAABB(0).GetCenter()).y;
		                 for (b2ContactEdge* edge = player->getMainBody()->GetContactList(); edge; edge = edge->next)
		                 {
			                 b2Contact* contact = edge->contact;
			                 const bool onRung = contact->GetFixtureA() == rung || contact->GetFixtureB() == rung;
			                 stoodOnTheRung = stoodOnTheRung ||
			                                  (onRung && contact->IsTouching() && contact->IsEnabled() && over > 0.5f);
		                 }
		                 return level->isCompleted();
	                 },
	                 60 * 45));
	// The bell's bite and the ending are kept in no record.
	EXPECT_TRUE(logic->isSpiderBellAchieved()) << "the spider's bite on the bell";
	EXPECT_NE(saved("SpiderGate")["GateState"], 0) << "the spider gate opened";
	EXPECT_TRUE(logic->isLevelEndRunning());
	EXPECT_TRUE(logic->isSpiderChangeGroupEventActive()) << "the spider met the marked place under the pile";
	EXPECT_EQ(saved(logic)["_spiderChangeGroupEventActive"], true);
	EXPECT_EQ(spider->getMovementGroupName(), "Two");
	EXPECT_EQ(block->state, BigMovingBlock::AtLower) << "the pile rose again after its wait";
	EXPECT_EQ(switcher->getState(), 0) << "the switcher flipped back down with it";
	EXPECT_TRUE(pile->isHitGround()) << "the pile never came down on the planet";
	EXPECT_EQ(saved("Lvl19Pile")["_isHitGround"], true);
	EXPECT_FALSE(capCarriedInTheAir) << "the pile's cap carried before the pile was down";
	EXPECT_NE(pile->getSupportFixture()->GetFilterData().categoryBits, 0) << "the fallen pile's cap carries";
	EXPECT_TRUE(ladderMended) << "the light by the Home never mended the ladder";
	EXPECT_TRUE(rungHeld) << "the ladder's rung never held while it was mended";
	EXPECT_TRUE(stoodOnTheRung) << "the hero never got onto the mended ladder's rung";
	EXPECT_EQ(rung->GetFilterData().categoryBits, 0) << "out of the light the rung lets go again";
	expectUsed({"PileUpdownSwitcher", "Home"});
	expectLevelEnd("level20", "the Home door's ending did not come", {"LVL19_SPIDER_BELL"});
}

// A hero who stays on the trap button under the falling ceiling is crushed by it.
TEST_F(Level19PlayThrough, TheCeilingCrushesAHeroWhoWaitsUnderIt)
{
	ASSERT_NE(build(), nullptr);
	ASSERT_TRUE(play("level19_crushed.txt", [&]() { return !reported("deaths", "kind").empty(); }, 60 * 12));
	EXPECT_TRUE(hurtBy("DeadlyCeiling")) << "the ceiling did not hurt";
	EXPECT_FALSE(reported("deaths", "kind").empty()) << "the hero outlived the ceiling";
}

// A hero who stays by the bell he struck is in the way of the spider coming for it, and bitten.
TEST_F(Level19PlayThrough, TheSpiderBitesAHeroBetweenItAndTheBell)
{
	ASSERT_NE(build(), nullptr);
	ASSERT_TRUE(play("level19_bitten.txt", [&]() { return !reported("deaths", "kind").empty(); }, 60 * 15));
	EXPECT_TRUE(hurtBy("Spider")) << "the spider did not bite";
}

// Behind the start the armoured monsters keep their ground: the hero walks up to the first and
// stands; it wakes, comes at him and its fists strike him. When the scene changes, edit or
// re-record level19_armour.txt beside this file.
TEST_F(Level19PlayThrough, TheFirstArmouredMonsterWakesAndStrikesAHeroBeforeIt)
{
	ASSERT_NE(build(), nullptr);
	ASSERT_TRUE(play("level19_armour.txt", [&]() { return hurtBy("ArmorMonster"); }, 60 * 15));
	EXPECT_TRUE(hurtBy("ArmorMonster")) << "the armoured monster never struck";
}

// The first armoured monster bars its side of the way: its body stops the hero, and its fists
// reach further than his shovel. So he takes the way round the planet: the play-through's way
// through the trap corridor and the spider gate, on past the Home, and round to the second
// monster from its other side, where it wakes and strikes him while the first sleeps on. When
// the scene changes, edit or re-record level19_armour2.txt beside this file;
// QM_TRACE_PLAYTHROUGH=1 prints where the hero and both monsters are.
TEST_F(Level19PlayThrough, RoundThePlanetTheSecondArmouredMonsterWakesAndStrikes)
{
	ASSERT_NE(build(), nullptr);
	Player* player = find<Player>("Player");
	auto* first = find<ArmorMonster>("ArmorMonster1");
	auto* second = find<ArmorMonster>("ArmorMonster2");
	ASSERT_TRUE(player && first && second);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	bool secondAttacked = false;
	int frame = 0;
	ASSERT_TRUE(play("level19_armour2.txt",
	                 [&]() {
		                 if (trace && frame % 30 == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 const b2Vec2 b = second->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f hero %d first %d second %.1f st %d d %.2f\n", frame,
			                             std::atan2(p.y, p.x) * 57.29578f, static_cast<int>(player->getStateType()),
			                             first->getStateId(), std::atan2(b.y, b.x) * 57.29578f, second->getStateId(),
			                             (p - b).Length());
		                 }
		                 ++frame;
		                 secondAttacked = secondAttacked || second->getStateId() == ArmorMonsterStateId::Attack;
		                 return hurtTheHero("ArmorMonster2") || !reported("deaths", "kind").empty();
	                 },
	                 60 * 45));
	EXPECT_TRUE(secondAttacked) << "the second armoured monster never swung";
	EXPECT_TRUE(hurtTheHero("ArmorMonster2")) << "the second armoured monster never struck";
	EXPECT_EQ(first->getStateId(), ArmorMonsterStateId::Wait) << "the first armoured monster woke";
}

// Beyond the gate the hero walks on into the way of the spider on its rounds and stands: it
// comes to him and bites. Stopped short of its rounds he is never bitten.
TEST_F(Level19PlayThrough, TheSpiderOnItsRoundsBitesAHeroInItsWay)
{
	ASSERT_NE(build(), nullptr);
	ASSERT_TRUE(play("level19_spider_rounds.txt", [&]() { return hurtTheHero("SpiderPile"); }, 60 * 40));
	EXPECT_TRUE(hurtTheHero("SpiderPile")) << "the spider on its rounds did not bite";
}
