#include "levels/TeleportPadFixture.h"

#include "app/state/StateFileStorage.h"
#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombCodes.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroBattleHandler.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter3/level21/Level21Logic.h"
#include "media/video/VideoScene.h"
#include "player/Player.h"
#include "player/PlayerLightAura.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level21playthrough
{
float level21PolarOf(b2Body* body)
{
	return body ? std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f : 0.0f;
}

/// With QM_TRACE_PLAYTHROUGH set, the fight's state every half second, for re-recording.
void traceLevel21(Level21Logic* logic, Player* player, OtherBro* other, const char* stretch, int frame)
{
	static const bool on = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	if (!on || frame % 30 != 0)
		return;
	std::printf("%s %d hero %.1f deg state %d | other %.1f deg state %d life %.1f | fight %d music %d\n", stretch,
	            frame, level21PolarOf(player->getMainBody()), static_cast<int>(player->getStateType()),
	            level21PolarOf(other->getMainBody()), other->getStateId(), other->getLife(),
	            logic->getBattleHandler() ? logic->getBattleHandler()->getState() : -1, logic->getMusicConfig());
}

/// With QM_TRACE_PLAYTHROUGH set, every frame a thrown bomb is about: its state and how far from the hero.
void traceLevel21Bombs(Player* player, const std::vector<BossOtherBomb*>& bombs, int frame)
{
	static const bool on = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	b2Body* hero = player->getMainBody();
	for (size_t i = 0; on && hero && i < bombs.size(); ++i)
	{
		b2Body* body = bombs[i] ? bombs[i]->getMainBody() : nullptr;
		const int state = bombs[i] && bombs[i]->getState() ? bombs[i]->getStateId() : BossOtherBombStateId::None;
		if (body && state != BossOtherBombStateId::None)
			std::printf("  %d bomb %zu state %d %.2f m, blast %.2f of %.2f m, hero state %d\n", frame, i + 1, state,
			            (body->GetPosition() - hero->GetPosition()).Length(), bombs[i]->getDistanceFromRoot(hero),
			            bombs[i]->getExplosionRadius(), static_cast<int>(player->getStateType()));
	}
}

/// One recording of the level and what ends it.
struct Level21Stretch
{
	const char* recording;
	std::function<bool()> done;
};

class Level21PlayThrough : public TeleportPadFixture<Level21Logic>
{
protected:
	Level21PlayThrough() : TeleportPadFixture(20, "level21.xml", "lvl21.json") {}

	/// The hero has his controls in the fight.
	static bool inFight(Level21Logic* logic)
	{
		DefaultControllerListener* controls = logic->getDefaultControllerListener();
		return logic->getBattleHandler()->getState() != OtherBroBattleHandler::Idle && controls && controls->mode == 1;
	}

	/// Struck down that many times and back on his feet at the fight's checkpoint.
	bool struckDown(Level21Logic* logic, int times) const
	{
		return _deaths == times && !logic->getPlayer()->isDead() && inFight(logic) &&
		       logic->getPlayer()->getStateType() == PlayerStateTypeId::Standing;
	}

	/// Plays the stretches in turn, `watch` on every frame; false at the first that does not end
	/// as it should.
	bool playStretches(Level21Logic* logic, const std::vector<Level21Stretch>& stretches,
	                   const std::function<void()>& watch)
	{
		Player* player = logic->getPlayer();
		auto* other = find<OtherBro>("OtherBro");
		const std::vector<BossOtherBomb*> bombs = {find<BossOtherBomb>("OtherBomb1"), find<BossOtherBomb>("OtherBomb2")};
		for (const Level21Stretch& stretch : stretches)
		{
			int frame = 0;
			const bool played = play(stretch.recording,
			                         [&]() {
				                         _deaths += player->isDead() && !_wasDead ? 1 : 0;
				                         _wasDead = player->isDead();
				                         watch();
				                         traceLevel21(logic, player, other, stretch.recording, frame);
				                         traceLevel21Bombs(player, bombs, frame);
				                         ++frame;
				                         return stretch.done();
			                         },
			                         60 * 10);
			if (!played || !stretch.done())
			{
				ADD_FAILURE() << stretch.recording << " did not end as it should: the Other in state "
				              << other->getStateId() << ", the hero at " << level21PolarOf(player->getMainBody())
				              << " in state " << static_cast<int>(player->getStateType()) << ", deaths " << _deaths;
				return false;
			}
		}
		return true;
	}

	int _deaths = 0;
	bool _wasDead = false;
};
} // namespace level21playthrough

using namespace level21playthrough;

// The recorded keys walk the hero onto the meeting zone; the Other comes up, threatens him, takes
// the knife and threatens again, and the fight starts saved with the first music. Each further
// recording counts its frames from the end of the one before, and waits for what the Other shows
// where his draws decide what comes. The hero first walks into the Other's swing and dies: the
// fight starts again from its checkpoint. He then fights through two phases, keeping out of reach
// and striking when the Other rests or reels; back from the second phase change, the Other throws
// a bomb, and the hero stands under it as it goes off: its blast kills him. From the checkpoint once
// more, he fights all three phases (the music follows), meets the third phase's bomb with his
// light, which puts it out, and strikes the fallen Other, which runs the finale: the achievement,
// the third vision and, once it is skipped, the next level.
// When the scene or the fight changes, re-record the recordings (QM_TRACE_PLAYTHROUGH prints the
// fight).
TEST_F(Level21PlayThrough, TheMeetingTwoDeathsAndTheThreeFightPhasesThroughTheKeys)
{
	openStore();
	Level21Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = find<Player>("Player");
	auto* other = find<OtherBro>("OtherBro");
	std::vector<BossOtherBomb*> bombs = {find<BossOtherBomb>("OtherBomb1"), find<BossOtherBomb>("OtherBomb2")};
	ASSERT_NE(player, nullptr);
	ASSERT_NE(other, nullptr);
	ASSERT_NE(bombs[0], nullptr);
	ASSERT_NE(bombs[1], nullptr);
	ASSERT_NE(logic->getLightAura(), nullptr) << "the hero's light";
	ASSERT_NE(logic->getBattleHandler(), nullptr);

	bool savedInFight = false;
	int fightFrames = -1;
	bool otherLayDead = false;
	int bombsLit = 0;
	int bombsThrown = 0;
	std::vector<int> bombStates(bombs.size(), BossOtherBombStateId::None);
	std::vector<std::string> dialogs;
	std::vector<int> musicConfigs;
	auto watch = [&]() {
		const std::string dialog = currentDialog(logic);
		if (!dialog.empty() && (dialogs.empty() || dialogs.back() != dialog))
			dialogs.push_back(dialog);
		const int music = logic->getMusicConfig();
		if (musicConfigs.empty() || musicConfigs.back() != music)
			musicConfigs.push_back(music);
		if (fightFrames < 0 && logic->getBattleHandler()->getState() != OtherBroBattleHandler::Idle)
			fightFrames = 0;
		else if (fightFrames >= 0 && ++fightFrames == 60)
		{
			// The fight's start is saved; the finished level clears it again.
			logic->getStateStorage()->waitForWrites();
			savedInFight = logic->getStateStorage()->fileExists();
		}
		for (size_t i = 0; i < bombs.size(); ++i)
		{
			const int state = bombs[i]->getStateId();
			if (state != bombStates[i])
			{
				// Put out by the light, not set off.
				bombsLit += state == BossOtherBombStateId::Death ? 1 : 0;
				bombsThrown += bombStates[i] == BossOtherBombStateId::Birth ? 1 : 0;
				bombStates[i] = state;
			}
		}
		otherLayDead = otherLayDead || other->getStateId() == OtherBroStateId::Dead;
	};

	// The meeting and the threat.
	ASSERT_TRUE(playStretches(logic, {{"level21_playthrough.txt", [&]() { return inFight(logic); }}}, watch));
	EXPECT_TRUE(logic->isThreatStarted());
	EXPECT_EQ(dialogs, (std::vector<std::string>{"OTHER_THREAT", "OTHER_THREAT_FUCK"}));
	EXPECT_EQ(savedLogic()["MusicConfig"], 1);
	const float fullLife = other->getLife();

	// The sword.
	ASSERT_TRUE(playStretches(logic, {{"level21_sword_playthrough.txt", [&]() { return struckDown(logic, 1); }}},
	                          watch));
	EXPECT_TRUE(savedInFight) << "the fight's start is saved";
	expectCheckpoints(1);
	EXPECT_EQ(reported("hurtBy", "class"), std::vector<std::string>{"OtherBro"}) << "his sword";
	EXPECT_FLOAT_EQ(saved(other)["Life"].asFloat(), fullLife) << "the fight begins again";

	// A bomb's blast.
	ASSERT_TRUE(playStretches(logic, {{"level21_bomb_playthrough.txt", [&]() { return struckDown(logic, 2); }}},
	                          watch));
	EXPECT_GE(bombsThrown, 1) << "the Other threw a bomb";
	EXPECT_EQ(bombsLit, 0) << "the light stayed out of the way of that blast";
	EXPECT_TRUE(hurtBy("BossOtherBomb")) << "a bomb's blast";
	EXPECT_FLOAT_EQ(saved(other)["Life"].asFloat(), fullLife) << "the fight begins again";

	// The three phases and the finale; the first blow is a weak one.
	musicConfigs = {logic->getMusicConfig()};
	int weakHits = 0;
	const std::function<void()> weakShake = other->onWeakHit;
	other->onWeakHit = [&]() {
		++weakHits;
		if (weakShake)
			weakShake();
	};
	ASSERT_TRUE(playStretches(logic,
	                          {{"level21_fight_playthrough.txt",
	                            [&]() { return _row->getLevelInfo()->isCompleted(); }}},
	                          watch));
	EXPECT_EQ(_deaths, 2) << "only the recorded blows struck the hero down";
	EXPECT_GE(weakHits, 1) << "no weak blow took life from the Other";
	EXPECT_GE(bombsLit, 1) << "the hero's light put a bomb out";
	EXPECT_EQ(musicConfigs, (std::vector<int>{1, 2, 3})) << "the music follows the phases in order";
	EXPECT_LE(saved(other)["Life"].asFloat(), 0.0f) << "the hero's blows did not bring the Other down";
	EXPECT_TRUE(otherLayDead);
	expectHurt({"OtherBro"});
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), Level21Logic::kVisionVideo);
	EXPECT_EQ(logic->getVideoScene()->getFinishMode(), 1);
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted()) << "the level did not end";
	expectFinished("the level did not end");
	// The vision's end loads the next level past the level's own completion, where the report
	// hears of a finish: that the level finished is read from the level table.
	expectEarned({"LVL21_BOSS_OTHER_KILLER"});
	LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(next, nullptr);
	EXPECT_TRUE(next->getLevelInfo()->isOpened());
}

// The way of a player who must not die (a hardcore run): the meeting as above, then at once the
// whole fight, its three phases and the finale, without a blow that strikes the hero down.
TEST_F(Level21PlayThrough, TheThreeFightPhasesWithoutADeath)
{
	openStore();
	Level21Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* other = find<OtherBro>("OtherBro");
	ASSERT_NE(other, nullptr);
	bool otherLayDead = false;
	std::vector<int> musicConfigs;
	auto watch = [&]() {
		const int music = logic->getMusicConfig();
		if (musicConfigs.empty() || musicConfigs.back() != music)
			musicConfigs.push_back(music);
		otherLayDead = otherLayDead || other->getStateId() == OtherBroStateId::Dead;
	};
	ASSERT_TRUE(playStretches(logic,
	                          {{"level21_playthrough.txt", [&]() { return inFight(logic); }},
	                           {"level21_hardcore.txt", [&]() { return _row->getLevelInfo()->isCompleted(); }}},
	                          watch));
	EXPECT_EQ(_deaths, 0) << "a blow struck the hero down";
	expectNoDeaths();
	EXPECT_EQ(musicConfigs, (std::vector<int>{0, 1, 2, 3})) << "the music follows the phases in order";
	EXPECT_LE(saved(other)["Life"].asFloat(), 0.0f) << "the hero's blows did not bring the Other down";
	EXPECT_TRUE(otherLayDead);
	expectHurt({"OtherBro"});
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted()) << "the level did not end";
	expectFinished("the level did not end");
	expectEarned({"LVL21_BOSS_OTHER_KILLER"});
}

// The level's post stands behind the start cliff, out of the ring: the hero walks right from the
// home door onto the pad before the cliff and the pad past the cliff lets him out beside the post.
// The tear-down's continue then comes back to that post.
TEST_F(Level21PlayThrough, TheStartPadTakesTheHeroOverTheCliffToThePost)
{
	expectStartPadLeadsToThePost("level21_post_teleport.txt", [](float polar) { return polar < 48.0f; });
}
