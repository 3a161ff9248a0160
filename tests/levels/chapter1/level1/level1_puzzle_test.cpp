#include "Level1TestSupport.h"

#include "app/services/ContentMiss.h"
#include "app/services/PlayReport.h"
#include "app/state/ObjectState.h"
#include "objects/doors/Gate.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/switches/PowerSwitcher.h"
#include "player/InventoryObject.h"
#include "player/inventory/InteractionInventoryObject.h"
#include "support/InputRecording.h"
#include "platform/skeleton/SkeletonData.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/properties/InteractionInventoryObjectsState.h"

#include <json/value.h>

#include <algorithm>
#include <memory>

namespace level1puzzle
{
using namespace level1test;
using Level1Puzzle = Level1Fixture;

// What the object would write into the level's state file.
Json::Value savedBy(IStateble* object)
{
	std::unique_ptr<ObjectState> state(object ? object->save() : nullptr);
	return state ? state->getState() : Json::Value();
}

// The play-through's keys solve every puzzle of the level on the way: the house's lights, the
// rose, the gate and the cannon. Read from what the run reports and what the objects would save,
// so that a step the recording misses (a switch flipped twice, a rocket dropped beside the fuse)
// shows here even when the level still ends. The tree's fall lights the lighthouse's aura.
TEST_F(Level1Puzzle, ThePlayThroughEarnsTheLevelsAchievementsAndLeavesEveryPuzzleSolved)
{
	InputRecording recording;
	std::string error;
	ASSERT_TRUE(recording.load(std::string(QM_RECORDINGS_DIR) + "/levels/chapter1/level1/level1_playthrough.txt", &error))
	    << error;
	PlayReport::get().clear();
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* power = find<PowerSwitcher>("PowerSwitcher");
	auto* gate = find<Gate>("GateExit");
	auto* rocket = find<InventoryObject>("Rocket");
	auto* barrel = find<InteractionInventoryObject>("RocketActionEventBody");
	auto* lighthouse = find<Lighthouse>("Lighthouse");
	ASSERT_TRUE(power && gate && rocket && barrel && lighthouse);
	ParticlesBody* aura = lighthouse->findParticles("Aura");
	ASSERT_NE(aura, nullptr);
	EXPECT_FALSE(aura->isActive()) << "the aura waits for the lighthouse";

	LevelInfo* level = _row->getLevelInfo();
	const int limit = recording.getLastFrame() + 60 * 30;
	// The level leaves its objects behind when it ends: they are read the frame before.
	Json::Value powerState, gateState;
	bool rocketInBarrel = false;
	bool auraLit = false;
	while (!level->isCompleted() && recording.getFrame() < limit)
	{
		powerState = savedBy(power);
		gateState = savedBy(gate);
		rocketInBarrel = false;
		for (InteractionInventoryObjectsState* record : barrel->getRecords())
			rocketInBarrel = rocketInBarrel || (record->item == rocket && savedBy(record)["IsUsed"].asBool());
		auraLit = aura->isActive();
		recording.step();
		_frames.step();
	}
	ASSERT_TRUE(level->isCompleted());

	const std::vector<std::string> earned = PlayReport::get().getAchievements();
	for (const char* id : {"LVL1_HOUSE_TURN_THE_LIGHT", "LVL1_ROSE", "LVL1_FIREWORK"})
		EXPECT_NE(std::find(earned.begin(), earned.end(), id), earned.end()) << id << " is not earned";
	EXPECT_EQ(powerState["State"].asInt(), 0) << "the house's lights are left on";
	EXPECT_EQ(gateState["GateState"].asInt(), 5) << "the park's gate stands open";
	EXPECT_TRUE(rocketInBarrel) << "the firing put the rocket into the barrel";
	EXPECT_TRUE(auraLit) << "the tree's fall lit the lighthouse's aura";
}
} // namespace level1puzzle

namespace level1puzzle
{
// The script waits for the tree to fall while the lighthouse rises: a rise that does not key the
// event is a content miss, not a step that silently never comes.
TEST_F(Level1Puzzle, TheTreeFallAwaitedOnAnAnimationWithoutItIsAContentMiss)
{
	PlayReport::get().clear();
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* lighthouse = find<Lighthouse>("Lighthouse");
	ASSERT_NE(lighthouse, nullptr);
	SkeletonAnimationBody* skeleton = lighthouse->findSkeletonAnimation("Lighthouse");
	ASSERT_TRUE(skeleton && skeleton->getSkeletonData());
	const std::string file = skeleton->getSkeletonData()->getName();
	const bool riseKeysIt = skeleton->getSkeletonData()->carriesEvent("Birth", "onTreeFall");
	ASSERT_TRUE(skeleton->getSkeletonData()->carriesEvent("", "onTreeFall")) << "some animation keys the fall";

	const std::string line = ContentMiss::format(file, ContentMiss::kEvent, "Birth:onTreeFall");
	auto reported = [&line]() {
		const std::vector<std::string> misses = PlayReport::get().getMisses();
		return std::find(misses.begin(), misses.end(), line) != misses.end();
	};
	// Rising with nobody waiting asks for nothing.
	lighthouse->setBirth();
	EXPECT_FALSE(reported());
	lighthouse->onTreeFall = []() {};
	lighthouse->setBirth();
	EXPECT_EQ(reported(), !riseKeysIt);
}
} // namespace level1puzzle
