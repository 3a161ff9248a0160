#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroBattleHandler.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "levels/chapter3/level21/Level21Logic.h"
#include "media/video/VideoScene.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/Player.h"
#include "support/FakeStoreClient.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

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

/// Runs the end of the play-through even when an assertion leaves it early: the level and the
/// store's managers go while the fake store still lives.
class Level21PlayThroughEnd final
{
public:
	explicit Level21PlayThroughEnd(std::function<void()> end) : _end(std::move(end)) {}
	~Level21PlayThroughEnd() { _end(); }
	Level21PlayThroughEnd(const Level21PlayThroughEnd&) = delete;
	Level21PlayThroughEnd& operator=(const Level21PlayThroughEnd&) = delete;

private:
	std::function<void()> _end;
};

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
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	const Level21PlayThroughEnd end([this]() {
		_frames.runScene();
		_frames.step(2);
		SteamManager::destroyInstance();
		SteamAchievementsManager::destroyInstance();
		steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
	});
	Level21Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = find<Player>("Player");
	auto* other = find<OtherBro>("OtherBro");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(other, nullptr);
	ASSERT_NE(logic->getBattleHandler(), nullptr);

	int frame = 0;
	int fightFrame = -1;
	int musicAtFight = -1;
	bool savedInFight = false;
	bool heroDied = false;
	bool otherLayDead = false;
	std::vector<std::string> dialogs;
	std::vector<int> musicConfigs;
	std::string error;
	ASSERT_TRUE(replay(std::string(QM_RECORDINGS_DIR) + "/levels/chapter3/level21/level21_playthrough.txt",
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
		                   if (musicConfigs.empty() || musicConfigs.back() != logic->getMusicConfig())
			                   musicConfigs.push_back(logic->getMusicConfig());
		                   if (fightFrame < 0 && logic->getBattleHandler()->getState() != OtherBroBattleHandler::Idle)
		                   {
			                   fightFrame = frame;
			                   musicAtFight = logic->getMusicConfig();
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
	                   60 * 10, &error))
	    << error;
	ASSERT_FALSE(heroDied) << "the recording lost the hero at frame " << frame;

	// The meeting and the threat.
	EXPECT_TRUE(logic->isThreatStarted());
	EXPECT_EQ(dialogs, (std::vector<std::string>{"OTHER_THREAT", "OTHER_THREAT_2"}));
	// The fight, its phases and the hero's blows.
	ASSERT_GE(fightFrame, 0) << "the threat did not end in the fight";
	EXPECT_EQ(musicAtFight, 1);
	EXPECT_TRUE(savedInFight) << "the fight's start is saved";
	EXPECT_EQ(musicConfigs, (std::vector<int>{0, 1, 2, 3})) << "the music follows the phases in order";
	EXPECT_LE(other->getLife(), 0.0f) << "the hero's blows did not bring the Other down";
	EXPECT_TRUE(otherLayDead);
	// The finale and the level's end.
	const auto& unlocked = store.setAchievementCalls;
	EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "LVL21_BOSS_OTHER_KILLER"), unlocked.end());
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), Level21Logic::kVisionVideo);
	EXPECT_EQ(logic->getVideoScene()->getFinishMode(), 1);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted()) << "the level did not end";
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
	EXPECT_EQ(badLines(), std::vector<std::string>());
}
