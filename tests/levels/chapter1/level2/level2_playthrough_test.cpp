#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level2/Level2Logic.h"
#include "level/controls/DefaultControllerListener.h"
#include "objects/draggables/DraggableBox.h"
#include "player/InventoryObject.h"
#include "player/Player.h"

#include <box2d/b2_body.h>

#include <cmath>

using namespace scriptedlevel;

namespace level2playthrough
{
class Level2PlayThrough : public ScriptedLevelFixture<Level2Logic>
{
protected:
	Level2PlayThrough() : ScriptedLevelFixture(1, "level2.xml", "lvl2.json") {}
};
} // namespace level2playthrough

using level2playthrough::Level2PlayThrough;

// The recorded keys bring the hero out of the light (the first idle moment talks), past the
// checkpoint, the telescope and the broken crane to
// the lighthouse, whose Action ends the level and opens level 3. When the scene changes, edit or
// re-record level2_playthrough.txt beside this file.
TEST_F(Level2PlayThrough, FromTheLightToTheLighthouse)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	ASSERT_TRUE(play("level2_playthrough.txt", [level]() { return level->isCompleted(); }, 60 * 20));
	const b2Vec2 at = logic->getPlayer() && logic->getPlayer()->getMainBody() ? logic->getPlayer()->getMainBody()->GetPosition()
	                                                                           : b2Vec2(0.0f, 0.0f);
	EXPECT_EQ(savedLogic()["_onCheckpointEvent"], true) << "the checkpoint was reached";
	expectCheckpoints(1);
	// The Other's visit is kept in no record.
	EXPECT_TRUE(logic->isOtherRemoved()) << "the Other came, pulled the lever and vanished";
	EXPECT_TRUE(level->isLevelWithoutDeath());
	expectNoDeaths();
	std::ostringstream where;
	where << "the lighthouse ending did not come; the hero stands at " << std::atan2(at.y, at.x) * 180.0f / 3.14159265f
	      << " degrees, input " << logic->getDefaultControllerListener()->mode << ", other gone "
	      << logic->isOtherRemoved() << ", dialog " << currentDialog(logic);
	expectLevelEnd("level3", where.str());
}

// The recorded keys pick up the battery and the dynamite, put the battery into the dynamite's
// socket and the dynamite into its place by the tower, and push the plunger: the blast opens the
// tower walls, throws the box out of the tower and knocks the hero down, and its dialog is moved
// on. When the scene changes, edit or re-record level2_blast_playthrough.txt beside this file.
TEST_F(Level2PlayThrough, TheDynamiteBlastByHand)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* box = find<DraggableBox>("PortalBox");
	ASSERT_NE(box, nullptr);
	const b2Vec2 boxAt = box->getMainBody()->GetPosition();
	ASSERT_TRUE(play("level2_blast_playthrough.txt", []() { return false; }, 0));
	EXPECT_EQ(savedLogic()["_bombExploded"], true) << "the plunger set the charge off";
	EXPECT_EQ(saved("DynamitePlace")["HasDynamite"], false);
	EXPECT_EQ(saved("DynamiteBatteryPlace")["IsHaveBattery"], true);
	EXPECT_EQ(saved("Dynamite")["InventoryStatus"], Hidden) << "the charge is spent in its place";
	EXPECT_GT(b2Distance(box->getMainBody()->GetPosition(), boxAt), 1.0f) << "the box was thrown";
	EXPECT_FALSE(logic->getPlayer()->isDead());
	expectUsed({"Dynamite", "DynamitePlaceActionEventBody", "DynamiteBatteryPlace"});
	expectNoDeaths();
	// The input mode is no record.
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1) << "the input is back after the dialog";
}
