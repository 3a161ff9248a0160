#include "support/ScriptedLevelFixture.h"

#include "levels/AttackReach.h"

#include "app/services/PlayReport.h"
#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonComet.h"
#include "bosses/moon/BossMoonCometBoom.h"
#include "bosses/moon/states/BossMoonAttackCatcherStateController.h"
#include "bosses/moon/states/BossMoonAttackSimpleStateController.h"
#include "bosses/moon/states/BossMoonEatStateController.h"
#include "bosses/moon/states/BossMoonFlyStateController.h"
#include "bosses/moon/states/BossMoonLastAttackStateController.h"
#include "levels/chapter1/level7/Level7Logic.h"
#include "player/Player.h"
#include "player/states/StandingStateController.h"

#include <box2d/b2_body.h>

#include <functional>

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

// The catcher blow strikes with the whole moon, its body too; flying or in a plain blow, a touch of
// the body lets the hero be.
TEST_F(Level7MoonAttacks, TheMoonsBodyKillsTheHeroOnlyInTheCatcherBlow)
{
	Level7Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	BossMoon* moon = logic->getBoss();
	Player* player = logic->getPlayer();
	ASSERT_NE(moon, nullptr);
	b2Body* body = moon->getMainBody();
	ASSERT_NE(body, nullptr);
	const b2Vec2 start = player->getMainBody()->GetPosition();
	// Just inside the rim on the planet's side, clear of both arms.
	auto rim = [body] {
		const b2Vec2 centre = body->GetPosition();
		return centre - 2.5f / centre.Length() * centre;
	};
	const struct
	{
		const char* name;
		std::function<BossMoonStateController*()> make;
		bool kills;
	} touches[] = {
	    {"flying", [] { return new BossMoonFlyStateController(); }, false},
	    {"the plain blow", [] { return new BossMoonAttackSimpleStateController(); }, false},
	    {"the catcher blow", [] { return new BossMoonAttackCatcherStateController(); }, true},
	};
	for (const auto& touch : touches)
	{
		moon->setState(touch.make());
		EXPECT_EQ(heroDiesHeldAt(player, _frames, rim, 40), touch.kills) << touch.name;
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

// The blast left lying where the last comet fell is only dust; when the next comet comes down
// there, the blast goes off over a hero who stood in that dust all along, and kills him.
TEST_F(Level7MoonAttacks, TheBlastGoingOffWhereTheHeroStandsInItsDustKillsHim)
{
	Level7Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	Player* player = logic->getPlayer();
	auto* boom = find<BossMoonCometBoom>("BossMoonCometBoom");
	ASSERT_NE(boom, nullptr);
	const b2Vec2 spot = player->getMainBody()->GetWorldPoint(b2Vec2(0.0f, 6.0f));
	auto at = [&spot] { return spot; };
	boom->place(spot.x, spot.y, 0.0f);
	ASSERT_FALSE(heroDiesHeldAt(player, _frames, at, 10)) << "the dust";
	boom->place(spot.x + 0.5f, spot.y, 0.0f);
	boom->explode();
	EXPECT_TRUE(heroDiesHeldAt(player, _frames, at, 10)) << "the blast over him";
}

// The blows the moon deals at close range reach the hero with the arm that swings: the left arm
// and the right arm of the plain blow, the right arm of the last blow from the ground.
TEST_F(Level7MoonAttacks, TheSwingingArmOfEachCloseBlowKillsTheHero)
{
	Level7Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	BossMoon* moon = logic->getBoss();
	Player* player = logic->getPlayer();
	ASSERT_NE(moon, nullptr);
	const b2Vec2 start = player->getMainBody()->GetPosition();
	const b2Vec2 away = start + b2Vec2(100.0f, 100.0f);
	struct Blow
	{
		const char* name;
		std::function<BossMoonStateController*()> make;
		b2Body* arm;
	};
	const Blow blows[] = {
	    {"the plain blow's left arm", [] { return new BossMoonAttackSimpleStateController(); }, moon->getArmLeftBody()},
	    {"the plain blow's right arm", [] { return new BossMoonAttackSimpleStateController(); }, moon->getArmRightBody()},
	    {"the last blow", [] { return new BossMoonLastAttackStateController(); }, moon->getArmRightBody()},
	};
	for (const Blow& blow : blows)
	{
		moon->setState(blow.make());
		b2Body* arm = blow.arm;
		// In and out of the arm every other frame: each return is a new touch of the swing.
		EXPECT_TRUE(heroDiesHeldAt(player, _frames, [arm] { return arm->GetPosition(); }, 150, &away)) << blow.name;
		standAside(player, start);
	}
}

// The eating grab catches the hero its hand reaches: he is held in the moon's hand, the moon eats
// him and the level plays the bite.
TEST_F(Level7MoonAttacks, TheEatingGrabCatchesAndEatsTheHeroItsHandReaches)
{
	Level7Logic* logic = buildFresh();
	ASSERT_NE(logic, nullptr);
	BossMoon* moon = logic->getBoss();
	Player* player = logic->getPlayer();
	ASSERT_NE(moon, nullptr);
	bool eaten = false;
	moon->onEat = [&eaten]() { eaten = true; };
	moon->setState(new BossMoonEatStateController());
	b2Body* hand = moon->getArmLeftBody();
	const b2Vec2 away = player->getMainBody()->GetPosition() + b2Vec2(100.0f, 100.0f);
	ASSERT_TRUE(heroDiesHeldAt(player, _frames, [hand] { return hand->GetPosition(); }, 120, &away));
	EXPECT_EQ(moon->getGrabbedPlayer(), player);
	for (int frame = 0; frame < 120 && !eaten; ++frame)
		_frames.step();
	EXPECT_TRUE(eaten) << "the moon let the caught hero go";
	EXPECT_EQ(moon->getStateId(), 24) << "the meal is played to its end";
}
