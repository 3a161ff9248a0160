/*
 * Runs the level 18 scene to check that its attackers' blows land on the hero: the spiders' jaws
 * and the armoured monster's fists. Both tests begin with buildFresh, which puts the hero in his
 * standing state, and look for logged misses before any attack. They then set the attack state and
 * hand heroDiesHeldAt a lambda instead of a fixed point, so the striking body's position can be
 * read anew as it moves.
 */
#include "support/ScriptedLevelFixture.h"

#include "levels/AttackReach.h"

#include "app/services/PlayReport.h"
#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/spider/Spider.h"
#include "levels/chapter3/level18/Level18Logic.h"
#include "player/Player.h"
#include "player/states/StandingStateController.h"

#include <box2d/b2_body.h>

using namespace scriptedlevel;

namespace level18attackers
{
using attackreach::heroDiesHeldAt;
using attackreach::missesOf;

class Level18Attackers : public ScriptedLevelFixture<Level18Logic>
{
protected:
	Level18Attackers() : ScriptedLevelFixture(17, "level18.xml", "lvl18.json") {}

	// Hands back null when the build fails, so each test asserts on the result before using it.
	Level18Logic* buildFresh()
	{
		// The level meets its content misses afresh, whichever test built it before.
		PlayReport::get().beginLevel("level18-attackers");
		Level18Logic* logic = build();
		if (!logic)
			return nullptr;
		_frames.stepSeconds(0.1f);
		// Out of the level's opening, which no blow reaches, onto his feet.
		logic->getPlayer()->setState(new StandingStateController());
		_frames.step(2);
		return logic;
	}
};
} // namespace level18attackers

using namespace level18attackers;

// Each spider carries its jaws wherever it goes, and they bite the hero in its attack.
TEST_F(Level18Attackers, TheSpidersCarryTheirJawsAlongAndBiteTheHero)
{
	Level18Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(missesOf(logSinceBuild(), "Spider"), std::vector<std::string>());
	Player* player = logic->getPlayer();
	const b2Vec2 start = player->getMainBody()->GetPosition();
	for (const char* name : {"SpiderAlarm", "SpiderAlarm2", "SpiderAwake", "SpiderPazzle"})
	{
		SCOPED_TRACE(name);
		auto* spider = find<Spider>(name);
		ASSERT_NE(spider, nullptr);
		b2Body* main = spider->getMainBody();
		b2Body* jaws = spider->getAttackBody();
		ASSERT_TRUE(main && jaws);
		// Kept in the spider's own frame, so its walking or turning does not count as a shift of
		// the jaws.
		const b2Vec2 onItsBack = main->GetLocalPoint(jaws->GetPosition());
		// Only the main body is moved here, 2 along and 0.5 up in its own axes; jaws left behind
		// would read about 2.06 off, far over the 0.15 allowed.
		main->SetTransform(main->GetWorldPoint(b2Vec2(2.0f, 0.5f)), main->GetAngle());
		_frames.step(30);
		EXPECT_LT((main->GetLocalPoint(jaws->GetPosition()) - onItsBack).Length(), 0.15f) << "the jaws stayed behind";
	}
	auto* biter = find<Spider>("SpiderAlarm");
	b2Body* jaws = biter->getAttackBody();
	biter->setAttackState();
	EXPECT_TRUE(heroDiesHeldAt(player, _frames, [jaws] { return jaws->GetPosition(); }, 120, &start)) << "the bite";
}

// The armoured monster's fists kill the hero they come down on.
TEST_F(Level18Attackers, TheArmourMonstersFistsKillTheHeroTheyStrike)
{
	Level18Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(missesOf(logSinceBuild(), "ArmorMonster"), std::vector<std::string>());
	Player* player = logic->getPlayer();
	auto* monster = find<ArmorMonster>("ArmorMonster1");
	ASSERT_NE(monster, nullptr);
	ASSERT_FALSE(monster->isInert());
	const b2Vec2 start = player->getMainBody()->GetPosition();
	for (int arm = 0; arm < 2; ++arm)
	{
		SCOPED_TRACE(arm);
		monster->setInPlay(true);
		monster->setAttackState();
		b2Body* fist = monster->getArmBody(arm);
		EXPECT_TRUE(heroDiesHeldAt(player, _frames, [fist] { return fist->GetPosition(); }, 150, &start));
		// The first fist should have killed him, so he is stood up again at start; otherwise the
		// second arm would meet a dead hero and prove nothing.
		player->setState(new StandingStateController());
		player->getMainBody()->SetTransform(start, player->getMainBody()->GetAngle());
		_frames.step(2);
	}
}
