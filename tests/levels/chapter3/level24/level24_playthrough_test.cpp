#include "support/ScriptedLevelFixture.h"

#include "bosses/otherbro/OtherBro.h"
#include "levels/chapter3/level24/Level24Logic.h"
#include "media/video/VideoScene.h"
#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/flymonster/FlyMonster.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "creatures/headlessfast/HeadlessFastEvent.h"
#include "creatures/spider/Spider.h"
#include "objects/doors/Gate.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level24playthrough
{
constexpr int kLevel24VisionVideo = 2;

class Level24PlayThrough : public ScriptedLevelFixture<Level24Logic>
{
protected:
	Level24PlayThrough() : ScriptedLevelFixture(23, "level24.xml", "lvl24.json") {}

	/// Where the fast headless is and what it does, for the traces.
	std::string headlessTrace() const
	{
		HeadlessFast* headless = find<HeadlessFast>("HeadlessFast1");
		if (!headless || !headless->getMainBody())
			return "headless -";
		const b2Vec2 h = headless->getMainBody()->GetPosition();
		Player* player = find<Player>("Player");
		const float apart = player && player->getMainBody() ? (player->getMainBody()->GetPosition() - h).Length() : -1.0f;
		char text[96];
		std::snprintf(text, sizeof text, "headless %.1f state %d life %.1f %.2f m off", std::atan2(h.y, h.x) * 57.29578f,
		              headless->getStateId(), headless->getLife(), apart);
		return text;
	}
};
} // namespace level24playthrough

using level24playthrough::Level24PlayThrough;

// The recorded keys bring the hero out of the light to the bell: one blow wakes the spider, whose
// bite lights the eye lock and opens the gate; through it the fast headless falls to the knife;
// on to the Other: the meeting takes the keys, the knife's forced blow strikes him down, his last
// words are moved on and the portal's ending hands over to the vision. When the scene changes,
// edit or re-record level24_playthrough.txt.
TEST_F(Level24PlayThrough, OutOfTheLightToTheOthersFallAndTheVision)
{
	Level24Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = find<Player>("Player");
	ASSERT_NE(player, nullptr);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	const int every = std::getenv("QM_TRACE_EVERY") ? std::atoi(std::getenv("QM_TRACE_EVERY")) : 30;
	int frame = 0;
	ASSERT_TRUE(play("level24_playthrough.txt",
	                 [&]() {
		                 if (trace && frame++ % every == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 const b2Vec2 s = find<Spider>("SpiderBellGuard")->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f state %d spider %.1f %.1f gate %d %s other %d dialog '%s'\n",
			                             frame - 1, std::atan2(p.y, p.x) * 57.29578f,
			                             static_cast<int>(player->getStateType()), std::atan2(s.y, s.x) * 57.29578f,
			                             s.Length(), find<Gate>("SpiderGate")->getState(), headlessTrace().c_str(),
			                             logic->getOther()->getStateId(), currentDialog(logic).c_str());
		                 }
		                 return logic->getVideoScene() &&
		                        logic->getVideoScene()->getVideoId() == level24playthrough::kLevel24VisionVideo;
	                 },
	                 60 * 40));
	EXPECT_TRUE(logic->getEyeLockOpener()->isOpened()) << "the spider's bite on the bell opened no gate";
	expectHurt({"HeadlessFast"});
	EXPECT_EQ(find<HeadlessFast>("HeadlessFast1")->getStateId(), HeadlessFastStateId::Dead);
	expectUnhurt();
	// The ending and the vision are kept in no record.
	EXPECT_TRUE(logic->isEndingRunning()) << "the Other's death did not start the ending";
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), level24playthrough::kLevel24VisionVideo);
	expectFinished("the Other's fall did not end the level");
}

// Turned back from the start the hero wakes the fly monster squatting behind it; he stands and
// its tentacles strike him. When the scene changes, edit or re-record level24_fly_playthrough.txt.
TEST_F(Level24PlayThrough, TurnedBackTheHeroIsLashedByTheFlyMonster)
{
	Level24Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = find<Player>("Player");
	FlyMonster* flier = find<FlyMonster>("FlyMonster1");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(flier, nullptr);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	auto lashed = [this]() {
		return hurtBy("FlyMonster");
	};
	ASSERT_TRUE(play("level24_fly_playthrough.txt",
	                 [&]() {
		                 if (trace && frame++ % 15 == 0 && player->getMainBody() && flier->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 const b2Vec2 f = flier->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f flier %.1f state %d\n", frame - 1,
			                             std::atan2(p.y, p.x) * 57.29578f, std::atan2(f.y, f.x) * 57.29578f,
			                             flier->getStateId());
		                 }
		                 return lashed();
	                 },
	                 60 * 12));
	EXPECT_TRUE(lashed()) << "the fly monster never hurt the hero";
}

// Through the spider gate the hero stops before the fast headless and waits for it: it wakes,
// dashes past him and back, and its swing fells him. When the scene changes, edit or re-record
// level24_headless_playthrough.txt.
TEST_F(Level24PlayThrough, BeyondTheGateTheFastHeadlessStrikesAHeroWhoWaits)
{
	Level24Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = find<Player>("Player");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(find<HeadlessFast>("HeadlessFast1"), nullptr);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	auto struck = [this]() {
		return hurtBy("HeadlessFast");
	};
	ASSERT_TRUE(play("level24_headless_playthrough.txt",
	                 [&]() {
		                 if (trace && frame++ % 10 == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f state %d %s\n", frame - 1, std::atan2(p.y, p.x) * 57.29578f,
			                             static_cast<int>(player->getStateType()), headlessTrace().c_str());
		                 }
		                 return struck();
	                 },
	                 60 * 10));
	EXPECT_TRUE(logic->getEyeLockOpener()->isOpened()) << "the way to the headless stayed shut";
	EXPECT_TRUE(struck()) << "the fast headless never hurt the hero";
}

// A hero who strikes the bell and stays before it is in the way of the spider coming down to bite
// it, and bitten. When the scene changes, edit or re-record level24_spider_bite.txt.
TEST_F(Level24PlayThrough, TheBellsSpiderBitesAHeroWhoStaysBeforeTheBell)
{
	ASSERT_NE(build(), nullptr);
	ASSERT_TRUE(play("level24_spider_bite.txt", [&]() { return hurtBy("Spider"); }, 60 * 15));
	EXPECT_TRUE(hurtBy("Spider")) << "the spider did not bite";
}

// Turned back, the hero fells the fly monster with strong knife blows as it comes into reach and
// walks on to the first armoured monster; he stands before it, it wakes and its fists strike him.
TEST_F(Level24PlayThrough, PastTheFelledFlierTheFirstArmouredMonsterStrikes)
{
	ASSERT_NE(build(), nullptr);
	Player* player = find<Player>("Player");
	FlyMonster* flier = find<FlyMonster>("FlyMonster1");
	ASSERT_TRUE(player && flier);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	ASSERT_TRUE(play("level24_armour.txt",
	                 [&]() {
		                 if (trace && frame++ % 3 == 0 && player->getMainBody() && flier->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 const b2Vec2 f = flier->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f flier %.1f state %d hero %d dist %.2f\n", frame - 1,
			                             std::atan2(p.y, p.x) * 57.29578f, std::atan2(f.y, f.x) * 57.29578f,
			                             flier->getStateId(), static_cast<int>(player->getStateType()), (p - f).Length());
		                 }
		                 return hurtTheHero("ArmorMonster1") || !reported("deaths", "kind").empty();
	                 },
	                 60 * 40));
	EXPECT_FALSE(hurtBy("FlyMonster")) << "the flier lashed him before it fell";
	EXPECT_TRUE(hurtTheHero("ArmorMonster1")) << "the first armoured monster never struck";
}

// Past the felled flier the hero stuns the first armoured monster with a strong blow as it
// closes, wounds it while it reels, and once more: it falls. Over it he walks on to the second,
// stands, and it wakes and strikes him.
TEST_F(Level24PlayThrough, BeyondTheFirstArmouredMonsterTheSecondStrikes)
{
	ASSERT_NE(build(), nullptr);
	Player* player = find<Player>("Player");
	auto* first = find<ArmorMonster>("ArmorMonster1");
	auto* second = find<ArmorMonster>("ArmorMonster2");
	ASSERT_TRUE(player && first && second);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	ASSERT_TRUE(play("level24_armour2.txt",
	                 [&]() {
		                 if (trace && frame++ % 5 == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 const b2Vec2 a = first->getMainBody()->GetPosition();
			                 const b2Vec2 b = second->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f hero %d first %.1f st %d life %.1f bar %.1f d %.2f "
			                             "second %.1f st %d d %.2f\n",
			                             frame - 1, std::atan2(p.y, p.x) * 57.29578f,
			                             static_cast<int>(player->getStateType()),
			                             std::atan2(a.y, a.x) * 57.29578f, first->getStateId(), first->getLife(),
			                             first->getBarrierLife(), (p - a).Length(), std::atan2(b.y, b.x) * 57.29578f,
			                             second->getStateId(), (p - b).Length());
		                 }
		                 return hurtTheHero("ArmorMonster2") || !reported("deaths", "kind").empty();
	                 },
	                 60 * 40));
	EXPECT_FALSE(hurtTheHero("ArmorMonster1")) << "the first armoured monster struck him on the way";
	EXPECT_EQ(first->getLife(), 0.0f) << "the first armoured monster was not felled";
	EXPECT_TRUE(hurtTheHero("ArmorMonster2")) << "the second armoured monster never struck";
}
