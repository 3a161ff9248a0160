#include "support/ScriptedLevelFixture.h"

#include "app/state/GameSettings.h"
#include "bosses/common/PlayerLightAuraDamageInfo.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/princess/BossPrincess.h"
#include "creatures/princess/PrincessHuman.h"
#include "levels/chapter3/level25/Level25Logic.h"
#include "media/video/VideoScene.h"
#include "player/Player.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "ui/menu/GameMenuLogic.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
// From the battle's start the test plays the stuns and the lit knife hits that take her three
// lives (the Other's wave and the hero's light, as their handlers send them), and the ending runs
// to its video. QM_LEVEL25_TRACE prints the state every half second while re-recording
// level25_playthrough.txt after a scene change.
TEST_F(Level25PlayThrough, TheBattleWonAndTheGameComplete)
{
	GameSettings::getInstance()->setGameComplite(false);
	Level25Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = logic->getPlayer();
	OtherBro* other = logic->getOther();
	int frame = 0;
	std::string error;
	const bool trace = std::getenv("QM_LEVEL25_TRACE") != nullptr;
	ASSERT_TRUE(replay(std::string(QM_RECORDINGS_DIR) + "/levels/chapter3/level25/level25_playthrough.txt",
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
	                   60 * 20, &error))
	    << error;
	ASSERT_EQ(logic->getMusicConfig(), 1) << "the battle did not start";
	EXPECT_EQ(level25CategoryOf(find<WorldObject>("LeftColoumnHolder")), 0) << "the wave broke the holders";

	// Three stuns: the Other's dark wave lays her down, the light holds her, the knife strikes.
	BossPrincess* boss = logic->getBossPrincess();
	for (int blow = 1; blow <= 3 && !logic->isGameFinished(); ++blow)
	{
		boss->setStanDarkWaveState();
		PlayerLightAuraDamageInfo light;
		light.damage = 1.0f;
		boss->takeDamage(&light);
		ASSERT_EQ(boss->getStateId(), 16) << "blow " << blow;
		PlayerAttackDamageInfo knife(player, 6, 1000 + blow);
		knife.damage = 1.0f;
		boss->takeDamage(&knife);
		_frames.stepSeconds(blow < 3 ? 1.0f : 0.0f);
	}
	EXPECT_EQ(boss->getStateId(), 22) << "her last life taken";
	for (int i = 0; i < 60 * 20 && !logic->isGameFinished(); ++i)
		_frames.step();
	EXPECT_TRUE(logic->isGameFinished());
	EXPECT_TRUE(GameSettings::getInstance()->isGameComplite());
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	EXPECT_FALSE(_row->getLevelInfo()->hasSaveFile()) << "no checkpoint back into the won battle";
	const std::vector<std::string> menu = GameMenuLogic::mainEntryKeys();
	EXPECT_NE(std::find(menu.begin(), menu.end(), "NEW_GAME_HARDCORE"), menu.end())
	    << "the menu offers what a finished game offers";
	EXPECT_EQ(std::find(menu.begin(), menu.end(), "CONTINUES"), menu.end());
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getFinishMode(), Level25Logic::kEndingFinishMode);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	GameSettings::getInstance()->setGameComplite(false);
}
