#include "support/ScriptedLevelFixture.h"

#include "levels/chapter3/level19/Level19Logic.h"
#include "creatures/spider/Spider.h"
#include "objects/doors/Gate.h"
#include "objects/platforms/BigMovingBlock.h"
#include "objects/switches/UpdownSwitcher.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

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
// again; on to the Home, whose Action ends the level and opens level 20. When the scene changes,
// edit or re-record level19_playthrough.txt.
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
	ASSERT_TRUE(player && spider && block && switcher);
	// QM_TRACE_PLAYTHROUGH=1 prints where the hero is twice a second, to re-record by.
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	ASSERT_TRUE(play("level19_playthrough.txt",
	                 [&]() {
		                 if (trace && frame++ % 30 == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 const b2Vec2 s = spider->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f state %d gate %d spider %.1f %s block %d\n", frame - 1,
			                             std::atan2(p.y, p.x) * 57.29578f, static_cast<int>(player->getStateType()),
			                             find<Gate>("SpiderGate")->getState(), std::atan2(s.y, s.x) * 57.29578f,
			                             spider->getMovementGroupName().c_str(), block->state);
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

