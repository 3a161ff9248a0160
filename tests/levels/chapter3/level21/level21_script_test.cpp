#include "support/ScriptedLevelFixture.h"

#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombCodes.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroBattleHandler.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter3/level21/Level21Logic.h"
#include "media/video/VideoScene.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"
#include "support/FakeStoreClient.h"
#include "app/state/ObjectState.h"
#include "world/contacts/ContactFixtures.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <json/value.h>

#include <algorithm>
#include <memory>

using namespace scriptedlevel;

namespace level21test
{
class Level21Script : public ScriptedLevelFixture<Level21Logic>
{
protected:
	Level21Script() : ScriptedLevelFixture(20, "level21.xml", "lvl21.json") {}

	std::vector<std::string> missingNames() const
	{
		std::vector<std::string> lines;
		const std::string log = logSinceBuild();
		for (size_t at = log.find("Level21Logic - no"); at != std::string::npos;
		     at = log.find("Level21Logic - no", at + 1))
			lines.push_back(log.substr(at, log.find('\n', at) - at));
		return lines;
	}
};

ObjectState* level21Config(int config)
{
	Json::Value state(Json::objectValue);
	state["MusicConfig"] = config;
	return new ObjectState(state, nullptr);
}
} // namespace level21test

using namespace level21test;

TEST_F(Level21Script, TheLevelLoadsSilentWithEveryNamedObject)
{
	Level21Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(missingNames(), std::vector<std::string>());
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(logic->getMusicConfig(), 0);
	EXPECT_EQ(started("LEVEL_21_MUSIC"), 0);
	ASSERT_NE(logic->getBattleHandler(), nullptr);
	EXPECT_EQ(logic->getBattleHandler()->getState(), 0) << "the Other waits for the threat";
}

TEST_F(Level21Script, ConfigOneKeepsTheMusicAndTwoThenThreeContinueTheRamps)
{
	Level21Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	logic->applyMusicConfig(1);
	logic->applyMusicConfig(1);
	EXPECT_EQ(started("LEVEL_21_MUSIC"), 1) << "a playing music is not started again";
	logic->applyMusicConfig(2);
	_frames.stepSeconds(0.75f);
	const float halfway = logic->getPhase2Value();
	EXPECT_NEAR(halfway, 0.5f, 0.05f);
	// Phase 3 within the 1.5 s: phase 2 goes on from where it stands, over a fresh 1.5 s.
	logic->applyMusicConfig(3);
	_frames.stepSeconds(0.75f);
	EXPECT_NEAR(logic->getPhase2Value(), halfway + 0.5f * (1.0f - halfway), 0.05f);
	EXPECT_NEAR(logic->getPhase3Value(), 0.5f, 0.05f);
	_frames.stepSeconds(1.0f);
	EXPECT_NEAR(logic->getPhase2Value(), 1.0f, 0.001f);
	EXPECT_NEAR(logic->getPhase3Value(), 1.0f, 0.001f);
	// A reload in place applies the saved config: back to 0.0 over 0.5 s.
	std::unique_ptr<ObjectState> saved(level21Config(1));
	logic->load(saved.get());
	_frames.stepSeconds(0.6f);
	EXPECT_NEAR(logic->getPhase2Value(), 0.0f, 0.001f);
	EXPECT_EQ(started("LEVEL_21_MUSIC"), 1);
}

TEST_F(Level21Script, TheThreatHappensOnceAndTheFightStartsSavedAtConfigOne)
{
	Level21Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	logic->onPlayerEventBody();
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	logic->onThreatEventBody();
	const size_t running = logic->getRunningHandlers().size();
	logic->onThreatEventBody();
	EXPECT_EQ(logic->getRunningHandlers().size(), running) << "a second touch starts nothing";
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(currentDialog(logic), "OTHER_THREAT");
	EXPECT_EQ(started("LEVEL_21_MUSIC"), 0) << "silent until the first dialog ends";
	logic->startFight();
	EXPECT_EQ(logic->getBattleHandler()->getState(), 1);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	std::unique_ptr<ObjectState> level(logic->save());
	EXPECT_EQ(level->getState()["MusicConfig"].asInt(), 1);
	std::unique_ptr<ObjectState> battle(logic->getBattleHandler()->save());
	EXPECT_EQ(battle->getState()["State"].asInt(), 1);
}

TEST_F(Level21Script, TheFinaleUnlocksTheAchievementAndShowsTheThirdVideoAtSevenPointThreeSeconds)
{
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	Level21Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	logic->runFinale();
	_frames.stepSeconds(7.0f);
	const auto& calls = store.setAchievementCalls;
	EXPECT_EQ(std::find(calls.begin(), calls.end(), "LVL21_BOSS_OTHER_KILLER"), calls.end());
	_frames.stepSeconds(0.6f);
	EXPECT_NE(std::find(calls.begin(), calls.end(), "LVL21_BOSS_OTHER_KILLER"), calls.end());
	ASSERT_NE(logic->getVideoScene(), nullptr);
	EXPECT_EQ(logic->getVideoScene()->getVideoId(), Level21Logic::kVisionVideo);
	EXPECT_EQ(logic->getVideoScene()->getFinishMode(), 1);
	_frames.runScene();
	_frames.step(2);
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}

// The shovel's blows reach the Other only through a damageable body, and his sword hurts only as
// a damage fixture: without either the fight cannot be won or lost.
TEST_F(Level21Script, TheOthersBodyTakesBlowsAndHisSwordIsAWeapon)
{
	Level21Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* other = find<OtherBro>("OtherBro");
	ASSERT_NE(other, nullptr);
	ASSERT_NE(other->getMainBody(), nullptr);
	ASSERT_NE(other->getSwordBody(), nullptr);
	auto anyFixture = [other](b2Body* body, bool FixtureProperties::*flag) {
		for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
			if (const FixtureProperties* properties = ContactFixtures::propertiesOf(other, fixture))
				if (properties->*flag)
					return true;
		return false;
	};
	EXPECT_TRUE(anyFixture(other->getMainBody(), &FixtureProperties::damageable));
	EXPECT_TRUE(anyFixture(other->getSwordBody(), &FixtureProperties::damageFixture));
}

// The Other's sword reaches the hero's hit bodies, so his swing is what the fight has to keep
// clear of: the same swing misses the hero from a few steps off and kills him from beside him.
TEST_F(Level21Script, TheOthersSwingMissesTheHeroAFewStepsOffAndKillsHimBesideHim)
{
	ASSERT_NE(build(), nullptr);
	auto* player = find<Player>("Player");
	auto* other = find<OtherBro>("OtherBro");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(other, nullptr);
	// He steps out of the home door first.
	for (int frame = 0; frame < 600 && player->getStateType() != PlayerStateTypeId::Standing; ++frame)
		_frames.step();
	ASSERT_EQ(player->getStateType(), PlayerStateTypeId::Standing);
	b2Body* hero = player->getMainBody();
	for (const float gap : {4.0f, 1.0f})
	{
		SCOPED_TRACE("gap " + std::to_string(gap));
		// On the side he faces the hero from.
		const float side = other->getFacing() == 2 ? -1.0f : 1.0f;
		other->getMainBody()->SetTransform(hero->GetWorldPoint(b2Vec2(side * gap, 0.0f)), hero->GetAngle());
		other->getMainBody()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		other->setAttackState(0);
		ASSERT_EQ(other->getStateId(), OtherBroStateId::Attack);
		// Through the swing and a second after it, long enough for a death to play out.
		for (int frame = 0; frame < 300 && !player->isDead(); ++frame)
			_frames.step();
		EXPECT_EQ(player->isDead(), gap < 2.0f);
	}
}

// A blow sets a bomb off: a bomb born and held before the hero at his chest, as the Other holds
// one in his hand, explodes when the hero's weak swing strikes it. When the scene changes, edit
// level21_bomb_struck.txt beside this file.
TEST_F(Level21Script, AWeakBlowSetsOffAHeldBomb)
{
	Level21Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = logic->getPlayer();
	auto* bomb = find<BossOtherBomb>("OtherBomb1");
	ASSERT_TRUE(player && bomb);
	_givenBesideKeys.push_back("a bomb born and held before the hero by the test");
	bool born = false;
	int heldFrames = 0;
	ASSERT_TRUE(play("level21_bomb_struck.txt",
	                 [&]() {
		                 const int state = bomb->getStateId();
		                 // Once the arrival has given the hero his controls and saved the level's start.
		                 DefaultControllerListener* controls = logic->getDefaultControllerListener();
		                 if (!born && controls && controls->mode == 1)
		                 {
			                 bomb->sendEvent(BossOtherBombEvent::BeBorn);
			                 born = true;
		                 }
		                 if (born && (state == BossOtherBombStateId::Birth || state == BossOtherBombStateId::Fly))
		                 {
			                 const float ahead = player->getFacing() == 2 ? 0.8f : -0.8f;
			                 b2Body* hero = player->getMainBody();
			                 const b2Vec2 at = hero->GetWorldPoint(b2Vec2(ahead, 0.3f));
			                 bomb->placeAt(at.x, at.y, hero->GetAngle());
			                 ++heldFrames;
		                 }
		                 return state == BossOtherBombStateId::Explode;
	                 },
	                 60));
	ASSERT_GT(heldFrames, 0) << "the hero never had his controls";
	EXPECT_EQ(bomb->getStateId(), BossOtherBombStateId::Explode) << "the hero's blows did not set the bomb off";
}

// A falling bomb goes off once it comes within 6 m of the hero, so its blast must reach that far:
// one that goes off 5.9 m over a hero standing still kills him, one set off 7 m over him does not.
TEST_F(Level21Script, ABombGoingOffWithinItsTriggerDistanceReachesAStandingHero)
{
	ASSERT_NE(build(), nullptr);
	auto* player = find<Player>("Player");
	const std::vector<BossOtherBomb*> bombs = {find<BossOtherBomb>("OtherBomb1"), find<BossOtherBomb>("OtherBomb2")};
	ASSERT_TRUE(player && bombs[0] && bombs[1]);
	for (int frame = 0; frame < 600 && player->getStateType() != PlayerStateTypeId::Standing; ++frame)
		_frames.step();
	ASSERT_EQ(player->getStateType(), PlayerStateTypeId::Standing);
	b2Body* hero = player->getMainBody();
	const std::vector<std::pair<float, bool>> cases = {{7.0f, false}, {5.9f, true}};
	for (size_t i = 0; i < cases.size(); ++i)
	{
		const float height = cases[i].first;
		SCOPED_TRACE("bomb " + std::to_string(height) + " m over the hero");
		BossOtherBomb* bomb = bombs[i];
		auto holdOverHero = [&]() {
			const b2Vec2 at = hero->GetWorldPoint(b2Vec2(0.0f, height));
			bomb->placeAt(at.x, at.y, hero->GetAngle());
			bomb->getMainBody()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		};
		bomb->sendEvent(BossOtherBombEvent::BeBorn);
		for (int frame = 0; frame < 120 && bomb->getStateId() != BossOtherBombStateId::Fly; ++frame)
		{
			holdOverHero();
			_frames.step();
		}
		ASSERT_EQ(bomb->getStateId(), BossOtherBombStateId::Fly);
		holdOverHero();
		bomb->explode();
		ASSERT_EQ(bomb->getStateId(), BossOtherBombStateId::Explode);
		// Through the blast's spread and until it is gone.
		for (int frame = 0; frame < 90 && !player->isDead(); ++frame)
			_frames.step();
		EXPECT_EQ(player->isDead(), cases[i].second);
		// Held still as it goes off, it sinks only a step's pull a step, 0.2 m over its whole blast.
		EXPECT_NEAR((bomb->getMainBody()->GetPosition() - hero->GetPosition()).Length(), height, 0.25f)
		    << "the bomb moved off where it went off";
	}
	EXPECT_TRUE(hurtBy("BossOtherBomb"));
}
