#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroBattleHandler.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "levels/chapter3/level21/Level21Logic.h"
#include "media/video/VideoScene.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace scriptedlevel;

namespace level21playthrough
{
/// With QM_TRACE_PLAYTHROUGH set, the fight's state every half second, for re-recording.
void traceLevel21(Level21Logic* logic, Player* player, OtherBro* other, int frame)
{
	static const bool on = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	if (!on || frame % 30 != 0 || !player->getMainBody() || !other->getMainBody())
		return;
	const b2Vec2 p = player->getMainBody()->GetPosition();
	const b2Vec2 o = other->getMainBody()->GetPosition();
	std::printf("frame %d hero %.1f deg state %d | other %.1f deg state %d life %.1f | fight %d music %d\n", frame,
	            std::atan2(p.y, p.x) * 57.29578f, static_cast<int>(player->getStateType()),
	            std::atan2(o.y, o.x) * 57.29578f, other->getStateId(), other->getLife(),
	            logic->getBattleHandler() ? logic->getBattleHandler()->getState() : -1, logic->getMusicConfig());
}

class Level21PlayThrough : public ScriptedLevelFixture<Level21Logic>
{
protected:
	Level21PlayThrough() : ScriptedLevelFixture(20, "level21.xml", "lvl21.json") {}
};
} // namespace level21playthrough

using namespace level21playthrough;

// The recorded keys walk the hero onto the meeting zone; the Other comes up, threatens him, takes
// the knife and threatens again, and the fight starts saved with the first music. The hero's
// strong blows carry the Other through both phase changes (the music follows) while he steps back
// from the Other's swings, which would kill him; a last blow on the fallen Other runs the finale,
// which unlocks the achievement, shows the third vision and, once it is skipped, opens the next
// level. When the scene or the fight changes, re-record level21_playthrough.txt
// (QM_TRACE_PLAYTHROUGH prints the fight).
TEST_F(Level21PlayThrough, TheMeetingTheThreeFightPhasesAndTheFinaleThroughTheKeys)
{
	openStore();
	Level21Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = find<Player>("Player");
	auto* other = find<OtherBro>("OtherBro");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(other, nullptr);
	ASSERT_NE(logic->getBattleHandler(), nullptr);

	int frame = 0;
	int fightFrame = -1;
	Json::Value scriptAtFight;
	bool savedInFight = false;
	bool heroDied = false;
	bool otherLayDead = false;
	std::vector<std::string> dialogs;
	std::vector<int> musicConfigs;
	ASSERT_TRUE(play("level21_playthrough.txt",
	                 [&]() {
		                 // A dead hero reloads the checkpoint, which builds the hero and the Other
		                 // anew: stop before the pointers above go stale.
		                 if (player->isDead())
		                 {
			                 heroDied = true;
			                 return true;
		                 }
		                 traceLevel21(logic, player, other, frame);
		                 const std::string dialog = currentDialog(logic);
		                 if (!dialog.empty() && (dialogs.empty() || dialogs.back() != dialog))
			                 dialogs.push_back(dialog);
		                 const Json::Value script = savedLogic();
		                 if (musicConfigs.empty() || musicConfigs.back() != script["MusicConfig"].asInt())
			                 musicConfigs.push_back(script["MusicConfig"].asInt());
		                 // The fight's run is kept in no record: its handler is read.
		                 if (fightFrame < 0 && logic->getBattleHandler()->getState() != OtherBroBattleHandler::Idle)
		                 {
			                 fightFrame = frame;
			                 scriptAtFight = script;
		                 }
		                 if (fightFrame >= 0 && frame == fightFrame + 60)
		                 {
			                 // The fight's start is saved; the finished level clears it again.
			                 logic->getStateStorage()->waitForWrites();
			                 savedInFight = logic->getStateStorage()->fileExists();
		                 }
		                 otherLayDead = otherLayDead || other->getStateId() == OtherBroStateId::Dead;
		                 ++frame;
		                 return _row->getLevelInfo()->isCompleted();
	                 },
	                 60 * 10));
	ASSERT_FALSE(heroDied) << "the recording lost the hero at frame " << frame;
	expectNoDeaths();

	// The meeting and the threat.
	EXPECT_TRUE(logic->isThreatStarted());
	EXPECT_EQ(dialogs, (std::vector<std::string>{"OTHER_THREAT", "OTHER_THREAT_2"}));
	// The fight, its phases and the hero's blows.
	ASSERT_GE(fightFrame, 0) << "the threat did not end in the fight";
	EXPECT_EQ(scriptAtFight["MusicConfig"], 1);
	EXPECT_TRUE(savedInFight) << "the fight's start is saved";
	expectCheckpoints(1);
	EXPECT_EQ(musicConfigs, (std::vector<int>{0, 1, 2, 3})) << "the music follows the phases in order";
	EXPECT_LE(saved(other)["Life"].asFloat(), 0.0f) << "the hero's blows did not bring the Other down";
	EXPECT_TRUE(otherLayDead);
	expectHurt({"OtherBro"});
	// The finale and the level's end.
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), Level21Logic::kVisionVideo);
	EXPECT_EQ(logic->getVideoScene()->getFinishMode(), 1);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted()) << "the level did not end";
	// The vision's end loads the next level past the level's own completion, where the report
	// hears of a finish: that the level finished is read from the level table.
	expectEarned({"LVL21_BOSS_OTHER_KILLER"});
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
}
