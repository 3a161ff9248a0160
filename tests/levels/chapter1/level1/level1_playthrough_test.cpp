#include "support/ScriptedLevelFixture.h"

#include "levels/chapter1/level1/Level1Logic.h"
#include "objects/setpieces/Lighthouse.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "platform/skeleton/TrackEntry.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace scriptedlevel;

namespace level1playthrough
{
class Level1PlayThrough : public ScriptedLevelFixture<Level1Logic>
{
protected:
	Level1PlayThrough() : ScriptedLevelFixture(0, "level1.xml", "lvl1.json") {}
};
} // namespace level1playthrough

using level1playthrough::Level1PlayThrough;

// The recorded keys drive the real player through the real level, from the armchair to the
// lighthouse, at a fixed 60 Hz: on the way the bucket is picked up and chosen from the ring to
// water the rose, and the key to open the park's gate; the level completes and opens level 2.
// When the scene changes, edit or re-record level1_playthrough.txt beside this file.
TEST_F(Level1PlayThrough, FromTheArmchairToTheLighthouse)
{
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	// The tower's rise breaks the dry tree: the hero watching it falls back and lies until it works.
	bool layBack = false;
	ASSERT_TRUE(play("level1_playthrough.txt",
	                 [level, logic, &layBack]() {
		                 SkeletonAnimationBody* hero =
		                     logic->getPlayer() ? logic->getPlayer()->getSkeleton() : nullptr;
		                 skeleton::TrackEntry* playing = hero ? hero->getCurrent(0) : nullptr;
		                 layBack = layBack || (playing && playing->getAnimationName() == "LieBack");
		                 return level->isCompleted();
	                 },
	                 60 * 30));
	EXPECT_TRUE(layBack) << "the tree fell and the hero fell back as the lighthouse rose";
	auto* lighthouse = find<Lighthouse>("Lighthouse");
	ASSERT_NE(lighthouse, nullptr);
	// The lighthouse keeps no record.
	EXPECT_NE(lighthouse->getLighthouseState(), 2) << "the dry tree has become the lighthouse";
	EXPECT_EQ(saved("Bucket")["InventoryStatus"], Hidden) << "the bucket was used up on the rose";
	EXPECT_EQ(saved("DryRose")["State"], 1) << "the rose is in flower";
	EXPECT_EQ(saved("Key")["InventoryStatus"], Hidden) << "the key stays in the gate";
	EXPECT_EQ(saved("GateExit")["GateState"], 5) << "the park's gate stands open";
	expectUsed({"Bucket", "DryRose", "Key", "GatesActionEventBody", "PowerSwitcher", "Telescope", "Rocket",
	            "CannonActionEventBody"});
	expectLevelEnd("level2", "the lighthouse ending did not come");
}
