/*
 * Checks that a fight can be saved in one level and finished in another. PrincessSaveFight sets up
 * the princess, the player and a started handler; the test lands one blow, saves princess and
 * handler separately, loads both into a second fight and finishes her there. The handler's phase
 * is never set directly: it rises because a blow that costs her a life fires the threshold hook
 * the handler filled in start.
 */
#include "PrincessTestScene.h"

#include "bosses/common/PlayerLightAuraDamageInfo.h"
#include "bosses/otherbro/OtherBroDarkWaveDamageInfo.h"
#include "bosses/princess/BossPrincessHandler.h"
#include "player/Player.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageType.h"

#include <memory>

using namespace objecttest;
using namespace bosstest;

namespace princesssavetest
{
SceneBuilder princessSaveScene()
{
	SceneBuilder scene;
	addPrincess(scene);
	addRealPlayer(scene, b2Vec2(-20.0f, 2.0f));
	return scene;
}

/// The princess, the player and her handler, started.
struct PrincessSaveFight
{
	PrincessSaveFight() : level(princessSaveScene())
	{
		princess = level.find<BossPrincess>("BossPrincess");
		player = level.find<Player>("Player");
		if (!princess || !player)
			return;
		handler = std::make_unique<BossPrincessHandler>(princess, nullptr, player, nullptr, nullptr, nullptr, nullptr,
		                                                0.0f, 2.0f);
		handler->start();
		princess->onKilled = [this] { ++killed; };
	}

	void hit(int type)
	{
		// Any type other than light and dark wave becomes a knife blow. The info dies when this
		// method returns, so it serves for the one takeDamage call.
		std::unique_ptr<DamageInfo> info;
		if (type == DamageType::PlayerLightAuraDamageInfo)
			info = std::make_unique<PlayerLightAuraDamageInfo>();
		else if (type == DamageType::OtherBroDarkWaveDamageInfo)
			info = std::make_unique<OtherBroDarkWaveDamageInfo>();
		else
			info = std::make_unique<PlayerAttackDamageInfo>(nullptr, 0, 1);
		info->damage = 1.0f;
		princess->takeDamage(info.get());
	}

	/// She lies stunned, the light finds her and the knife lands.
	void litBlow()
	{
		// The order matters: the light gives the stun in which the knife can hurt her, and it does
		// so while she lies stunned. One such blow costs one life.
		princess->setStanDarkWaveState();
		hit(DamageType::PlayerLightAuraDamageInfo);
		hit(DamageType::PlayerAttackDamageInfo);
		run(level, princess->getSkeleton(), kFrame);
	}

	Level level;
	BossPrincess* princess = nullptr;
	Player* player = nullptr;
	std::unique_ptr<BossPrincessHandler> handler;
	int killed = 0;
};
} // namespace princesssavetest

using namespace princesssavetest;

// A fight saved after the first lit blow comes back in a fresh level with her life, facing and
// gait and the handler's phase; two more blows end it there.
TEST(BossPrincessSaveTest, AFightSavedAfterOneLitBlowGoesOnInAFreshLevel)
{
	Json::Value bossSaved;
	Json::Value handlerSaved;
	{
		// The inner block destroys the first level before the second is built, so the two JSON
		// values are all that crosses over.
		PrincessSaveFight fight;
		ASSERT_NE(fight.handler, nullptr);
		fight.princess->setWalkState(1);
		fight.hit(DamageType::OtherBroDarkWaveDamageInfo);
		EXPECT_EQ(fight.handler->getState(), BossPrincessHandler::DarkWaveStun);
		fight.litBlow();
		EXPECT_FLOAT_EQ(fight.princess->getLife(), 2.0f);
		EXPECT_EQ(fight.handler->getPhase(), 1);
		// Running, facing right and chasing differ from what a fresh fight starts with, so the
		// checks after the load cannot pass by chance.
		fight.princess->setRunStateFacing(2);
		fight.handler->setState(BossPrincessHandler::Chase);
		bossSaved = savedState(fight.princess);
		handlerSaved = savedState(fight.handler.get());
	}

	PrincessSaveFight fight;
	ASSERT_NE(fight.handler, nullptr);
	EXPECT_FLOAT_EQ(fight.princess->getLife(), 3.0f) << "a fresh princess";
	loadState(fight.princess, bossSaved);
	loadState(fight.handler.get(), handlerSaved);
	EXPECT_FLOAT_EQ(fight.princess->getLife(), 2.0f);
	EXPECT_EQ(fight.princess->getStateId(), 5);
	EXPECT_EQ(fight.princess->getFacing(), 2);
	EXPECT_EQ(fight.handler->getPhase(), 1);
	EXPECT_EQ(fight.handler->getState(), BossPrincessHandler::Chase);

	// From the loaded life of 2 this blow leaves 1 and lifts the phase from 1 to 2; the next one
	// kills. A load that lost the life would need a third blow.
	fight.litBlow();
	EXPECT_FLOAT_EQ(fight.princess->getLife(), 1.0f);
	EXPECT_EQ(fight.handler->getPhase(), 2);
	EXPECT_EQ(fight.killed, 0);
	fight.litBlow();
	EXPECT_EQ(fight.killed, 1);
	EXPECT_EQ(fight.princess->getStateId(), 22);
}
