#include "support/ScriptedLevelFixture.h"

#include "app/state/GameSettings.h"
#include "bosses/otherbro/OtherBro.h"
#include "player/InventoryObject.h"
#include "player/PlayerLightAura.h"
#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessHandler.h"
#include "creatures/princess/PrincessHandler.h"
#include "creatures/princess/PrincessHuman.h"
#include "levels/chapter3/level25/Level25Logic.h"
#include "media/video/VideoScene.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "ui/menu/GameMenuLogic.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace scriptedlevel;

namespace level25playthrough
{
class Level25PlayThrough : public ScriptedLevelFixture<Level25Logic>
{
protected:
	Level25PlayThrough() : ScriptedLevelFixture(24, "level25.xml", "lvl25.json") {}
};

float level25PolarOf(b2Body* body)
{
	return body ? std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f : 0.0f;
}

int level25CategoryOf(WorldObject* object)
{
	auto* owner = dynamic_cast<BaseWorldObject*>(object);
	b2Body* body = owner ? owner->getMainBody() : nullptr;
	return body && body->GetFixtureList() ? body->GetFixtureList()->GetFilterData().categoryBits : -1;
}
} // namespace level25playthrough

using namespace level25playthrough;

// The recorded keys bring the hero out of the light, take the dark core to the Other, whose wave
// breaks the column's holders, and walk on to the princess, who falls and turns into the boss.
// The battle is fought by recorded keys too, stretch by stretch (each recording counts its frames
// from the end of the one before): her three lives taken with the knife, the ending runs to its
// video. QM_LEVEL25_TRACE prints the state every half second while re-recording
// level25_playthrough.txt after a scene change.
TEST_F(Level25PlayThrough, TheBattleWonAndTheGameComplete)
{
	GameSettings::getInstance()->setGameComplite(false);
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = logic->getPlayer();
	OtherBro* other = logic->getOther();
	int frame = 0;
	const bool trace = std::getenv("QM_LEVEL25_TRACE") != nullptr;
	ASSERT_TRUE(play("level25_playthrough.txt",
	                 [&]() {
		                 if (trace && frame % 30 == 0)
			                 std::printf("f%d player %.1f state %d input %d | other %.1f state %d | holders %d | "
			                             "princess %d boss %d music %d | dialog %s\n",
			                             frame, level25PolarOf(player->getMainBody()),
			                             static_cast<int>(player->getStateType()),
			                             logic->isPlayerControlEnabled() ? 1 : 0,
			                             level25PolarOf(other->getMainBody()), other->getStateId(),
			                             level25CategoryOf(find<WorldObject>("LeftColoumnHolder")),
			                             find<PrincessHuman>("PrincessHuman")->getState(),
			                             logic->getBossPrincess()->getStateId(), logic->getMusicConfig(),
			                             currentDialog(logic).c_str());
		                 ++frame;
		                 return logic->getMusicConfig() == 1 && logic->isPlayerControlEnabled();
	                 },
	                 60 * 20));
	ASSERT_EQ(savedLogic()["MusicConfig"], 1) << "the battle did not start";
	// The holders' collision is kept in no record.
	EXPECT_EQ(level25CategoryOf(find<WorldObject>("LeftColoumnHolder")), 0) << "the wave broke the holders";

	// The battle, by the recorded keys of each stretch: three times the core to the Other with
	// her close, his wave, the light and the knife; the princess phases between the blows.
	BossPrincess* boss = logic->getBossPrincess();
	const struct
	{
		const char* recording;
		std::function<bool()> done;
	} stretches[] = {
	    {"level25_battle_playthrough.txt", [&]() { return boss->getStateId() == 16; }},
	    {"level25_blow_playthrough.txt", [&]() { return boss->getStateId() != 16; }},
	    {"level25_human_playthrough.txt", [&]() { return boss->getStateId() == 23; }},
	    {"level25_second_blow_playthrough.txt", [&]() { return boss->getLife() < 2.0f; }},
	    {"level25_human2_playthrough.txt", [&]() { return boss->getStateId() == 23; }},
	    {"level25_third_blow_playthrough.txt", [&]() { return boss->getStateId() == 22; }},
	};
	for (const auto& stretch : stretches)
	{
		ASSERT_TRUE(play(stretch.recording, stretch.done, 60));
		ASSERT_TRUE(stretch.done()) << stretch.recording << ": boss " << boss->getStateId() << ", player at "
		                            << level25PolarOf(player->getMainBody()) << " state "
		                            << static_cast<int>(player->getStateType());
	}
	EXPECT_EQ(saved(boss)["State"], 22) << "her last life taken";
	expectNoDeaths();
	for (int i = 0; i < 60 * 20 && !logic->isGameFinished(); ++i)
		_frames.step();
	EXPECT_TRUE(logic->isGameFinished());
	EXPECT_TRUE(GameSettings::getInstance()->isGameComplite());
	// The battle's end completes the level itself, past the level's own completion where the
	// report hears of a finish: that the level finished is read from the level table.
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	EXPECT_FALSE(_row->getLevelInfo()->hasSaveFile()) << "no checkpoint back into the won battle";
	const std::vector<std::string> menu = GameMenuLogic::mainEntryKeys();
	EXPECT_NE(std::find(menu.begin(), menu.end(), "NEW_GAME_HARDCORE"), menu.end())
	    << "the menu offers what a finished game offers";
	EXPECT_EQ(std::find(menu.begin(), menu.end(), "CONTINUES"), menu.end());
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getFinishMode(), Level25Logic::kEndingFinishMode);
	GameSettings::getInstance()->setGameComplite(false);
}

// From the battle's start the hero goes for the dark core the wombs hold: past the boss, over
// the right heap (a jump clears it) to the womb, where he picks the core up; then round the
// planet and back so that the boss, who cannot climb the heaps, is left behind one, and on to
// the Other. With her close he hands the core over: the Other's wave lays her down and the
// hero's light holds her; he steps into her and strikes with the knife: she loses a life and
// turns into the human princess. Keeping a few steps ahead of her burning touch, he turns to
// each unborn of her phase (their fists only come at his back) and strong blows kill them until
// the monster comes back; the core, now in a womb, is fetched and handed over again, and a
// second blow takes her second life (all by recorded keys).
TEST_F(Level25PlayThrough, TheBattleByRecordedKeysTakesTwoOfHerLives)
{
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(play("level25_playthrough.txt",
	                 [&]() { return logic->getMusicConfig() == 1 && logic->isPlayerControlEnabled(); }, 60 * 20));
	ASSERT_EQ(savedLogic()["MusicConfig"], 1) << "the battle did not start";
	auto* core = find<InventoryObject>("DarkCore");
	ASSERT_NE(core, nullptr);
	EXPECT_EQ(saved("DarkCore")["InventoryStatus"], InWorld) << "the core waits by a womb";
	Player* player = logic->getPlayer();
	BossPrincess* boss = logic->getBossPrincess();
	bool picked = false, waved = false, laidDown = false, lit = false;
	float pickedAt = 0.0f;
	ASSERT_TRUE(play("level25_battle_playthrough.txt",
	                 [&]() {
		                 if (!picked && core->getState() == InInventory)
		                 {
			                 picked = true;
			                 pickedAt = level25PolarOf(player->getMainBody());
		                 }
		                 waved = waved || logic->getOther()->getStateId() == 3;
		                 laidDown = laidDown || boss->getStateId() == 15;
		                 lit = lit || logic->getLightAura()->getAuraState() == PlayerLightAura::Lighting;
		                 return boss->getStateId() == 16;
	                 },
	                 120));
	EXPECT_TRUE(picked) << "the hero reached the womb";
	EXPECT_LT(pickedAt, -40.0f) << "beyond the right heap";
	EXPECT_TRUE(waved) << "the Other took the core";
	EXPECT_TRUE(laidDown) << "his wave laid her down";
	EXPECT_TRUE(lit) << "the hero's light came out";
	ASSERT_EQ(boss->getStateId(), 16) << "the light holds her, player at " << level25PolarOf(player->getMainBody());

	// The blade already rests in her when the swing starts: the blow counts all the same.
	bool knifeOut = false;
	ASSERT_TRUE(play("level25_blow_playthrough.txt",
	                 [&]() {
		                 const auto state = player->getStateType();
		                 knifeOut = knifeOut || state == PlayerStateTypeId::KnifeWeakAttack;
		                 return boss->getStateId() != 16;
	                 },
	                 60));
	EXPECT_TRUE(knifeOut) << "the hero swung the knife";
	EXPECT_EQ(saved(boss)["State"], 3) << "a stunned hit turns her back into the princess";
	EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 2.0f);

	// The princess phase: the hero keeps ahead of her burning touch, and strong knife blows kill
	// each pair of unborns the meat sends; after the third pair the princess turns back and the
	// monster comes out where she stands.
	int pairs = 0;
	int lastStage = 0;
	int humanFrame = 0;
	bool princessShown = false;
	ASSERT_TRUE(play("level25_human_playthrough.txt",
	                 [&]() {
		                 princessShown = princessShown || (humanFrame < 60 * 3 && logic->isPrincessMode());
		                 ++humanFrame;
		                 const int stage = logic->getPrincessHandler()->getPhase();
		                 if (stage != lastStage)
			                 ++pairs;
		                 lastStage = stage;
		                 return boss->getStateId() == 23;
	                 },
	                 60));
	EXPECT_TRUE(princessShown) << "the princess shown where the monster stood";
	EXPECT_EQ(pairs, 3) << "three pairs of unborns sent";
	EXPECT_EQ(saved(boss)["State"], 23) << "the monster came back";
	EXPECT_FALSE(player->isDead());
	expectNoDeaths();
	EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 2.0f);

	// The second blow: the core fetched from the womb it went into, handed to the Other (who came
	// back at the hero's other position) with her close, the light, the knife.
	bool fetchedAgain = false;
	laidDown = false;
	ASSERT_TRUE(play("level25_second_blow_playthrough.txt",
	                 [&]() {
		                 fetchedAgain = fetchedAgain || core->getState() == InInventory;
		                 laidDown = laidDown || boss->getStateId() == 15;
		                 return boss->getLife() < 2.0f;
	                 },
	                 60));
	EXPECT_TRUE(fetchedAgain) << "the core fetched again";
	EXPECT_TRUE(laidDown) << "the Other's wave laid her down again";
	EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 1.0f);
	EXPECT_EQ(saved(logic->getBossPrincessHandler())["Phase"], 2);
	expectUsed({"DarkCore"});
}
