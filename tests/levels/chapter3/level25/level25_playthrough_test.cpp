#include "support/ScriptedLevelFixture.h"

#include "bosses/otherbro/OtherBro.h"
#include "player/InventoryObject.h"
#include "player/PlayerLightAura.h"
#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessComet.h"
#include "bosses/princess/BossPrincessHandler.h"
#include "creatures/princess/PrincessHandler.h"
#include "creatures/princess/PrincessHuman.h"
#include "creatures/unborn/Unborn.h"
#include "levels/chapter3/level25/Level25Logic.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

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
/// One line of the battle while re-recording: the hero, the boss, the comets in the sky.
void level25TraceBattle(Level25Logic* logic, const char* recording, int frame)
{
	Player* player = logic->getPlayer();
	BossPrincess* boss = logic->getBossPrincess();
	int falling = 0;
	int bursting = 0;
	for (BossPrincessComet* comet : logic->getComets())
	{
		falling += comet->getState() == BossPrincessComet::State::Falling ? 1 : 0;
		bursting += comet->getState() == BossPrincessComet::State::Exploding ? 1 : 0;
	}
	PrincessHandler* princess = logic->getPrincessHandler();
	WorldObject* coreObject = logic->getWorld()->getWorldContent()->findObjectByName("DarkCore");
	auto* core = dynamic_cast<InventoryObject*>(coreObject);
	std::printf("%s f%d hero %.1f st %d dead %d | boss %.1f st %d life %.0f | other %.1f st %d | core %d %.1f | "
	            "princess %d/%d | comets %d/%d\n",
	            recording, frame, level25PolarOf(player->getMainBody()), static_cast<int>(player->getStateType()),
	            player->isDead() ? 1 : 0, level25PolarOf(boss->getMainBody()), boss->getStateId(), boss->getLife(),
	            level25PolarOf(logic->getOther()->getMainBody()), logic->getOther()->getStateId(),
	            core ? static_cast<int>(core->getState()) : -1,
	            coreObject ? level25PolarOf(coreObject->getBodyByTypeName("MainBody")) : 0.0f,
	            princess ? princess->getState() : -1, princess ? princess->getPhase() : -1, falling, bursting);
	if (!logic->isPrincessMode())
		return;
	auto* human = dynamic_cast<BaseWorldObject*>(logic->getWorld()->getWorldContent()->findObjectByName("Princess"));
	std::printf("   princess %.1f", human ? level25PolarOf(human->getMainBody()) : 0.0f);
	for (Unborn* unborn : logic->getUnborns())
		std::printf(" | unborn %.1f st %d", level25PolarOf(unborn->getMainBody()), unborn->getStateId());
	std::printf("\n");
}
} // namespace level25playthrough

using namespace level25playthrough;

// The recorded keys bring the hero out of the light, take the dark core to the Other, whose wave
// breaks the column's holders, and walk on to the princess, who falls and turns into the boss.
// The battle is fought by recorded keys too, stretch by stretch (each recording counts its frames
// from the end of the one before). Straight at the monster first: her blow kills the hero and the
// battle starts again from its checkpoint. Then the long way round, away from her: over the left
// heap to the core by the right womb, over the right heap back to the Other, who takes the core as
// she comes round to him; his wave lays her down, the hero's light holds her and the knife takes a
// life: she turns into the princess. Keeping ahead of her burning touch, the hero turns to each
// unborn of her phase (their fists only come at his back) and strong blows kill three pairs, while
// the comets her phase calls down burst around him; the monster comes back. The core, now in the
// left womb, is fetched the long way again and handed over as she comes round the other side, and
// a second blow takes her second life. QM_LEVEL25_TRACE prints the state while re-recording.
TEST_F(Level25PlayThrough, TheBattleByRecordedKeysTakesTwoOfHerLives)
{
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
	auto* core = find<InventoryObject>("DarkCore");
	ASSERT_NE(core, nullptr);
	EXPECT_EQ(saved("DarkCore")["InventoryStatus"], InWorld) << "the core waits by a womb";

	BossPrincess* boss = logic->getBossPrincess();
	int deaths = 0;
	bool wasDead = false;
	bool picked = false, waved = false, laidDown = false, lit = false, knifeOut = false, princessShown = false;
	float pickedAt = 0.0f;
	int pairs = 0;
	int lastStage = 0;
	int cometsBurst = 0;
	// Read on every frame of every stretch: what the checks below ask about.
	auto watch = [&]() {
		deaths += player->isDead() && !wasDead ? 1 : 0;
		wasDead = player->isDead();
		if (!picked && core->getState() == InInventory)
		{
			picked = true;
			pickedAt = level25PolarOf(player->getMainBody());
		}
		waved = waved || other->getStateId() == 3;
		laidDown = laidDown || boss->getStateId() == 15;
		lit = lit || logic->getLightAura()->getAuraState() == PlayerLightAura::Lighting;
		knifeOut = knifeOut || player->getStateType() == PlayerStateTypeId::KnifeWeakAttack;
		princessShown = princessShown || logic->isPrincessMode();
		const int stage = logic->getPrincessHandler()->getPhase();
		pairs += stage != lastStage && stage != 0 ? 1 : 0;
		lastStage = stage;
		for (BossPrincessComet* comet : logic->getComets())
			cometsBurst += comet->getState() == BossPrincessComet::State::Exploding ? 1 : 0;
	};
	const struct
	{
		const char* recording;
		std::function<bool()> done;
	} stretches[] = {
	    {"level25_hurt_playthrough.txt",
	     [&]() { return deaths == 1 && !player->isDead() && logic->isPlayerControlEnabled(); }},
	    {"level25_battle_playthrough.txt", [&]() { return boss->getStateId() == 16; }},
	    {"level25_blow_playthrough.txt", [&]() { return boss->getStateId() != 16; }},
	    {"level25_human_playthrough.txt", [&]() { return boss->getStateId() == 23; }},
	    {"level25_second_blow_playthrough.txt", [&]() { return boss->getLife() < 2.0f; }},
	};
	for (const auto& stretch : stretches)
	{
		int stretchFrame = 0;
		ASSERT_TRUE(play(stretch.recording,
		                 [&]() {
			                 watch();
			                 if (trace && stretchFrame % 15 == 0)
				                 level25TraceBattle(logic, stretch.recording, stretchFrame);
			                 ++stretchFrame;
			                 return stretch.done();
		                 },
		                 60));
		ASSERT_TRUE(stretch.done()) << stretch.recording << ": boss " << boss->getStateId() << ", player at "
		                            << level25PolarOf(player->getMainBody()) << " state "
		                            << static_cast<int>(player->getStateType());
		if (std::string(stretch.recording) == "level25_hurt_playthrough.txt")
		{
			EXPECT_EQ(reported("hurtBy", "class"), std::vector<std::string>{"BossPrincess"}) << "her blow";
			EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 3.0f) << "the battle begins again";
			picked = waved = laidDown = lit = false;
		}
		if (std::string(stretch.recording) == "level25_blow_playthrough.txt")
		{
			EXPECT_TRUE(picked) << "the hero reached the core";
			EXPECT_LT(pickedAt, -40.0f) << "by the right womb";
			EXPECT_TRUE(waved) << "the Other took the core";
			EXPECT_TRUE(laidDown) << "his wave laid her down";
			EXPECT_TRUE(lit) << "the hero's light came out";
			EXPECT_TRUE(knifeOut) << "the hero swung the knife";
			EXPECT_EQ(saved(boss)["State"], 3) << "a stunned hit turns her back into the princess";
			EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 2.0f);
			picked = laidDown = false;
		}
		if (std::string(stretch.recording) == "level25_human_playthrough.txt")
		{
			EXPECT_TRUE(princessShown) << "the princess shown where the monster stood";
			EXPECT_EQ(pairs, 3) << "three pairs of unborns sent";
			EXPECT_GT(cometsBurst, 0) << "her comets came down on the planet";
			EXPECT_EQ(saved(boss)["State"], 23) << "the monster came back";
		}
	}
	EXPECT_TRUE(picked) << "the core fetched again";
	EXPECT_TRUE(laidDown) << "the Other's wave laid her down again";
	EXPECT_FLOAT_EQ(saved(boss)["Life"].asFloat(), 1.0f);
	EXPECT_EQ(saved(logic->getBossPrincessHandler())["Phase"], 2);
	EXPECT_EQ(deaths, 1) << "only the recorded blow struck the hero down";
	expectHurt({"Unborn"});
	expectUsed({"DarkCore"});
}
