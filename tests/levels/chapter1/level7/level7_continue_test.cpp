#include "../../LevelContinueSupport.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/CatcherBossMoonProcessHandler.h"
#include "levels/chapter1/level7/Level7Logic.h"
#include "media/sound/BaseSound.h"
#include "objects/moons/Catcher.h"

namespace level7continue
{
class Level7Continue : public levelcontinue::LevelContinueFixture<Level7Logic>
{
protected:
	Level7Continue() : LevelContinueFixture(6, "level7.xml", "lvl7.json") {}
};
} // namespace level7continue

using namespace level7continue;

// The catchers' moon handlers and the three musics register after the set-up's load: a continue
// into the battle must still find the moon held and the battle's music playing.
TEST_F(Level7Continue, TheCaughtMoonAndTheBattleMusicComeBackWithAContinue)
{
	Level7Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// The intro is over and has saved once.
	_frames.stepSeconds(4.3f);
	BossMoon* boss = logic->getBoss();
	ASSERT_NE(boss, nullptr);
	ASSERT_FALSE(logic->getCatchers().empty());
	boss->setFlyState();
	_frames.step();
	Catcher* catcher = logic->getCatchers().front();
	catcher->hold();
	logic->getHandlerOf(catcher)->catchMoon();
	_frames.stepSeconds(1.0f);
	ASSERT_TRUE(logic->getHandlerOf(catcher)->isCaught());
	ASSERT_NE(logic->getBattleMusic(), nullptr);
	ASSERT_NE(logic->getMainMusic(), nullptr);
	logic->getMainMusic()->stop();
	logic->getBattleMusic()->start();

	const auto saved = saveAtCheckpoint(logic);
	Level7Logic* again = continueLevel();
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	expectSameRecords(saved, levelcontinue::levelRecords(again), {"CatcherBossMoonProcessHandler", "LEVEL_7_", "Catcher_"});
	EXPECT_TRUE(again->getHandlerOf(again->getCatchers().front())->isCaught());
	EXPECT_TRUE(again->getBattleMusic()->isPlaying());
	EXPECT_FALSE(again->getMainMusic()->isPlaying());
}

// The last checkpoint of the fight is the catch at the moon's last life: a continue from it, once
// it has run a second, keeps every record as that catch saved it, the hero's among them, since a
// continue does not play the opening's light again.
TEST_F(Level7Continue, EveryRecordOfTheLastLifeCatchComesBackWithAContinue)
{
	Level7Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	_frames.stepSeconds(4.3f);
	BossMoon* boss = logic->getBoss();
	ASSERT_NE(boss, nullptr);
	ASSERT_FALSE(logic->getCatchers().empty());
	boss->setLife(1);
	boss->setFlyState();
	_frames.step();
	Catcher* catcher = logic->getCatchers().front();
	catcher->hold();
	logic->getHandlerOf(catcher)->catchMoon();
	ASSERT_TRUE(logic->isFinalGrabCheckpoint());
	_frames.stepSeconds(0.5f);

	const auto saved = saveAtCheckpoint(logic);
	Level7Logic* again = continueLevel();
	ASSERT_NE(again, nullptr);
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	expectSameRecords(saved, levelcontinue::levelRecords(again), {""});
	EXPECT_TRUE(again->isFinalGrabCheckpoint());
}
