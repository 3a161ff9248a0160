#include "support/ScriptedLevelFixture.h"

#include "levels/AttackReach.h"

#include "app/services/PlayReport.h"
#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonComet.h"
#include "bosses/moon/BossMoonCometBoom.h"
#include "bosses/moon/states/BossMoonAttackCatcherStateController.h"
#include "levels/chapter1/level7/Level7Logic.h"
#include "player/Player.h"
#include "player/states/StandingStateController.h"

#include <box2d/b2_body.h>

using namespace scriptedlevel;

namespace level7attacks
{
using attackreach::heroDiesHeldAt;
using attackreach::missesOf;

class Level7MoonAttacks : public ScriptedLevelFixture<Level7Logic>
{
protected:
	Level7MoonAttacks() : ScriptedLevelFixture(6, "level7.xml", "lvl7.json") {}

	Level7Logic* buildFresh()
	{
		// The level meets its content misses afresh, whichever test built it before.
		PlayReport::get().beginLevel("level7-moon-attacks");
		Level7Logic* logic = build();
		if (!logic)
			return nullptr;
		_frames.stepSeconds(0.1f);
		// Out of the level's opening, which no blow reaches, onto his feet.
		logic->getPlayer()->setState(new StandingStateController());
		_frames.step(2);
		return logic;
	}

	/// Out of everyone's reach, on his feet again.
	void standAside(Player* player, const b2Vec2& spot)
	{
		player->setState(new StandingStateController());
		player->getMainBody()->SetTransform(spot, player->getMainBody()->GetAngle());
		_frames.step(2);
	}
};
} // namespace level7attacks

using namespace level7attacks;

// The moon hurts with its arms; flying past, the same arms let the hero be.
TEST_F(Level7MoonAttacks, TheMoonsArmsKillTheHeroTheyTouchInTheCatcherBlowAndNotInFlight)
{
	Level7Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(missesOf(logSinceBuild(), "BossMoon"), std::vector<std::string>());
	BossMoon* moon = logic->getBoss();
	Player* player = logic->getPlayer();
	ASSERT_NE(moon, nullptr);
	ASSERT_NE(moon->getArmLeftBody(), nullptr);
	const b2Vec2 start = player->getMainBody()->GetPosition();
	for (b2Body* arm : {moon->getArmLeftBody(), moon->getArmRightBody()})
	{
		moon->setFlyState();
		_frames.step();
		EXPECT_FALSE(heroDiesHeldAt(player, _frames, [arm] { return arm->GetPosition(); }, 30)) << "flying";
		standAside(player, start);
		moon->setState(new BossMoonAttackCatcherStateController());
		EXPECT_TRUE(heroDiesHeldAt(player, _frames, [arm] { return arm->GetPosition(); }, 60)) << "the catcher blow";
		standAside(player, start);
	}
}

// A falling comet kills the hero it meets, and so does its blast once it has gone off.
TEST_F(Level7MoonAttacks, TheFallingCometAndTheArmedBlastKillTheHeroTheyMeet)
{
	Level7Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	for (const char* type : {"BossMoonComet", "BossMoonCometBoom"})
		EXPECT_EQ(missesOf(logSinceBuild(), type), std::vector<std::string>()) << type;
	Player* player = logic->getPlayer();
	auto* comet = find<BossMoonComet>("BossMoonComet");
	auto* boom = find<BossMoonCometBoom>("BossMoonCometBoom");
	ASSERT_NE(comet, nullptr);
	ASSERT_NE(boom, nullptr);
	const b2Vec2 start = player->getMainBody()->GetPosition();
	// Over the hero's head in the open sky, so that the fall ends on him and not on the ground.
	const b2Vec2 sky = player->getMainBody()->GetWorldPoint(b2Vec2(0.0f, 6.0f));

	comet->reset();
	b2Body* falling = comet->getMainBody();
	EXPECT_TRUE(heroDiesHeldAt(player, _frames,
	                           [falling, sky] {
		                           falling->SetTransform(sky, falling->GetAngle());
		                           return sky;
	                           },
	                           10))
	    << "the comet";
	comet->finish();
	standAside(player, start);

	// Unarmed, the blast is only a ring of dust.
	auto placeBoom = [boom](const b2Vec2& at) {
		boom->place(at.x, at.y, 0.0f);
		return at;
	};
	EXPECT_FALSE(heroDiesHeldAt(player, _frames, [&] { return placeBoom(sky); }, 10)) << "the unarmed blast";
	placeBoom(start + b2Vec2(100.0f, 100.0f));
	_frames.step();
	boom->explode();
	EXPECT_TRUE(heroDiesHeldAt(player, _frames, [&] { return placeBoom(sky); }, 10)) << "the armed blast";
}
