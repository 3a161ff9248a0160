#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level2/Level2Logic.h"
#include "level/controls/DefaultControllerListener.h"
#include "app/services/PlayReport.h"
#include "objects/mechanisms/PrismaticMotorsPlatform.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/switches/Lever.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "world/display/ParticlesBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

using namespace scriptedlevel;

namespace level2playthrough
{
class Level2PlayThrough : public ScriptedLevelFixture<Level2Logic>
{
protected:
	Level2PlayThrough() : ScriptedLevelFixture(1, "level2.xml", "lvl2.json") {}

	/// Where the hero stands and what holds him, for a play-through that stopped short.
	std::string where(Level2Logic* logic) const
	{
		Player* hero = logic->getPlayer();
		const b2Vec2 at = hero && hero->getMainBody() ? hero->getMainBody()->GetPosition() : b2Vec2(0.0f, 0.0f);
		std::ostringstream text;
		text << "the lighthouse ending did not come; the hero stands at "
		     << std::atan2(at.y, at.x) * 180.0f / 3.14159265f << " degrees, input "
		     << logic->getDefaultControllerListener()->mode << ", walls open " << logic->hasBombExploded()
		     << ", other gone " << logic->isOtherRemoved() << ", dialog " << currentDialog(logic);
		return text.str();
	}

	/// The values one member of the named object took in this level's run, as the report saw them.
	std::set<std::string> reportedStates(const std::string& name, const std::string& member) const
	{
		Json::Value report;
		PlayReport::get().toJson(report);
		std::set<std::string> values;
		for (const Json::Value& entry : report["objectStates"])
			if (entry.get("level", "").asString() == levelName() && entry.get("name", "").asString() == name)
				for (const Json::Value& value : entry["states"][member])
					values.insert(value.asString());
		return values;
	}

	/// The names the hero took an item back from in this level.
	std::set<std::string> takenFrom() const
	{
		Json::Value report;
		PlayReport::get().toJson(report);
		std::set<std::string> names;
		for (const Json::Value& entry : report["used"])
			if (entry.get("level", "").asString() == levelName() &&
			    entry.get("how", "").asString() == PlayReport::kItemTaken)
				names.insert(entry.get("name", "").asString());
		return names;
	}
};
} // namespace level2playthrough

using level2playthrough::Level2PlayThrough;

// The recorded keys get the hero up where he fell in out of the light and take him right along the way: the battery, the
// checkpoint, a look through the telescope, the broken crane (the battery in and out again), the
// lift (the same), the dynamite; then the battery into the charge's socket, the dynamite into its
// place and the plunger pushed: the blast opens the tower. Beyond it the Other pulls the lever,
// the hero pulls it back, and pushes the box into the lighthouse, whose Action earns the cube and
// ends the level. When the scene changes, edit or re-record level2_playthrough.txt beside this file.
TEST_F(Level2PlayThrough, ThroughThePlungersBlastToTheLighthouse)
{
	openStore();
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	auto* lighthouse = find<Lighthouse>("Lighthouse");
	ParticlesBody* aura = lighthouse ? lighthouse->findParticles("Aura") : nullptr;
	ASSERT_NE(aura, nullptr);
	ASSERT_FALSE(aura->isActive()) << "the lighthouse's aura waits for the hero";
	// The level leaves its objects behind when it ends: the aura is read each frame before.
	bool auraLit = false;
	ASSERT_TRUE(play("level2_playthrough.txt",
	                 [level, aura, &auraLit]() {
		                 if (level->isCompleted())
			                 return true;
		                 auraLit = auraLit || aura->isActive();
		                 return false;
	                 },
	                 60 * 20));
	EXPECT_TRUE(auraLit) << "the light the hero walked into never glowed";
	EXPECT_EQ(savedLogic()["_onCheckpointEvent"], true) << "the checkpoint was reached";
	EXPECT_EQ(savedLogic()["_telescopeDialog"], true) << "the hero looked through the telescope";
	EXPECT_EQ(savedLogic()["_bombExploded"], true) << "the plunger set the charge off";
	EXPECT_EQ(saved("DynamiteBatteryPlace")["IsHaveBattery"], true);
	EXPECT_EQ(saved("Dynamite")["InventoryStatus"], Hidden) << "the charge is spent in its place";
	EXPECT_EQ(saved("RadialPlayerViewPointDynamite")["active"], false) << "the view still draws to the dynamite taken";
	expectCheckpoints(1);
	// The Other's visit is kept in no record.
	EXPECT_TRUE(logic->isOtherRemoved()) << "the Other came, pulled the lever and vanished";
	expectUsed({"Battery", "Telescope", "BrokenCrane", "BatteryPlace", "Dynamite", "DynamiteBatteryPlace",
	            "DynamitePlaceActionEventBody", "DynamiteActionEventBody", "Lever", "PortalBox", "Lighthouse"});
	EXPECT_TRUE(reportLists("playerStates", "PlayerFallingHardStateController")) << "the hero did not fall in";
	EXPECT_TRUE(reportLists("playerStates", "PlayerLandingHardStateController")) << "he did not land flat";
	EXPECT_TRUE(level->isLevelWithoutDeath());
	expectNoDeaths();
	expectLevelEnd("level3", where(logic), {"LVL2_CUBE"}, {"LVL2_DYNAMITE_LOVE"});
}

// The recorded keys take the other way through the tower: the hero picks up the dynamite and holds
// it to the candle by the wall, steps back from the fuse, and the blast opens the walls and earns
// the dynamite's achievement; he jumps the crater, passes the Other's visit and pushes the box into
// the lighthouse for the cube and the level's end. When the scene changes, edit or re-record
// level2_blast_playthrough.txt beside this file.
TEST_F(Level2PlayThrough, ThroughTheCandlesBlastToTheLighthouse)
{
	openStore();
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_TRUE(play("level2_blast_playthrough.txt", [level]() { return level->isCompleted(); }, 60 * 20));
	EXPECT_EQ(savedLogic()["_isWallExplosionCandle"], true) << "the candle by the wall was lit";
	EXPECT_EQ(savedLogic()["_bombExploded"], false) << "the candle's blast is not the plunger's";
	EXPECT_EQ(saved("Dynamite")["InventoryStatus"], Hidden) << "the fuse used the dynamite up";
	expectUsed({"Dynamite", "CandleExplosion", "PortalBox", "Lighthouse"});
	expectNoDeaths();
	expectLevelEnd("level3", where(logic), {"LVL2_CUBE", "LVL2_DYNAMITE_LOVE"});
}

// The recorded keys play the first half of the way with the battery alone: it goes into the broken
// crane, which shows it but cannot lift without its wheel, and the action takes it back; then into
// the lift's socket, whose deck rises all the way, and the action takes it back again, so the deck
// comes down. The run ends with the battery in the hero's ring.
TEST_F(Level2PlayThrough, TheBatteryTakenBackFromTheCraneAndTheLift)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* lift = find<PrismaticMotorsPlatform>("PlatformPrismaticMotors");
	ASSERT_TRUE(lift && lift->getJoint());
	const float lowered = lift->getJoint()->GetJointTranslation();
	float highest = lowered;
	ASSERT_TRUE(playAll("level2_battery_back_playthrough.txt",
	                    [lift, &highest]() {
		                    highest = std::max(highest, lift->getJoint()->GetJointTranslation());
	                    },
	                    60 * 5));
	EXPECT_GT(highest, lowered + 1.5f) << "the battery raised the deck near its top";
	EXPECT_NEAR(lift->getJoint()->GetJointTranslation(), lowered, 0.1f) << "without it the deck came down";
	EXPECT_EQ(takenFrom(), (std::set<std::string>{"BrokenCrane", "BatteryPlace"}));
	EXPECT_EQ(reportedStates("BrokenCrane", "State"), (std::set<std::string>{"0", "1"}))
	    << "the crane took the battery and was broken again without it";
	EXPECT_EQ(saved("BrokenCrane")["State"], 0);
	EXPECT_EQ(reportedStates("BatteryPlace", "IsHaveBattery"), (std::set<std::string>{"false", "true"}));
	EXPECT_EQ(saved("BatteryPlace")["IsHaveBattery"], false);
	EXPECT_EQ(saved("Battery")["InventoryStatus"], InInventory) << "the battery is back in the ring";
	expectNoDeaths();
}

// The recorded keys walk the hero left from where he falls in, to the checkpoint lamp behind him:
// it lights, the lantern it names lights with it and the level is kept there (the continue at the
// tear-down finds the lantern lit again). When the scene changes, edit or re-record
// level2_checkpoint_lamp.txt beside this file.
TEST_F(Level2PlayThrough, TheCheckpointLampBehindTheFall)
{
	constexpr int kLanternOff = 3;
	constexpr int kLanternOn = 1;
	ASSERT_NE(build(), nullptr);
	ASSERT_EQ(saved("CheckPoint")["IsActiv"], true);
	ASSERT_EQ(saved("CheckPointLanternLight")["State"], kLanternOff);
	ASSERT_TRUE(playAll("level2_checkpoint_lamp.txt", 60));
	EXPECT_EQ(saved("CheckPoint")["IsActiv"], false) << "the lamp never lit";
	EXPECT_EQ(saved("CheckPointLanternLight")["State"], kLanternOn) << "the checkpoint did not light its lantern";
	expectCheckpoints(1);
	expectNoDeaths();
}

// The recorded keys light the candle by the wall with the dynamite and step back, then walk back
// into the crater without the jump: the blast that stays there kills the hero. When the scene
// changes, edit or re-record level2_candle_crater.txt beside this file.
TEST_F(Level2PlayThrough, TheCandlesCraterKillsTheHeroWhoWalksIntoIt)
{
	ASSERT_NE(build(), nullptr);
	ASSERT_TRUE(playAll("level2_candle_crater.txt", 60 * 3));
	EXPECT_EQ(savedLogic()["_isWallExplosionCandle"], true) << "the candle by the wall was lit";
	EXPECT_TRUE(hurtBy("ExplosionPlace")) << "the crater's blast did not reach the hero";
	EXPECT_FALSE(reported("deaths", "kind").empty()) << "the blast did not kill the hero";
}
