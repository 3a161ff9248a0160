/*
 * Builds a church, a lift and a set of bones through a scene file and a loader, then drives a
 * chapter-2 level logic over them in fixed time steps. The logic is a subclass that counts its end
 * and opening hooks, so a test can tell whether a sequence ended and how often. Sequences advance
 * only while the step helper runs, which makes times add up over successive calls within one test.
 * The last test repeats the calls on a level without those props.
 */
#include "../LevelLogicTestSupport.h"

#include "content/WorldLoader.h"
#include "level/logic/TwoChapterPlanetLevelLogic.h"
#include "objects/cowardly/Church.h"
#include "objects/ruins/Act2Bones.h"
#include "objects/setpieces/SpineLift.h"
#include "support/SceneBuilder.h"

#include <gtest/gtest.h>

namespace
{
constexpr float kStep = 1.0f / 60.0f;

/// A chapter-2 logic that counts its end and opening hooks.
class CountingChapter2Logic final : public TwoChapterPlanetLevelLogic
{
public:
	explicit CountingChapter2Logic(BaseLevelWorld* world) : TwoChapterPlanetLevelLogic(world) {}
	void finishLevel() override { ++finishes; }
	void afterAct2Props() override { ++afterProps; }
	int finishes = 0;
	int afterProps = 0;
};

/// The church, the lift with its ground-hit emitter and the opening's bones, loaded like a level.
WorldContent* chapter2Props()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const struct
	{
		const char* name;
		float x;
	} props[] = {{"Church", 0.0f}, {"SpineLift", 6.0f}, {"Act2Bones", 12.0f}};
	int id = 1;
	for (const auto& prop : props)
	{
		const int body = scene.addBody(0, b2Vec2(prop.x, 0.0f), prop.name);
		SceneBuilder::setPart(scene.body(body), prop.name, id, "MainBody", std::string(prop.name) + "_1");
		++id;
	}
	const std::string path = ::testing::TempDir() + "chapter2_props.json";
	EXPECT_TRUE(scene.writeFile(path));
	WorldLoader loader("", path);
	EXPECT_TRUE(loader.load(0));
	return loader.getContent();
}

void run(CountingChapter2Logic* logic, float seconds)
{
	// Whole steps are taken until t reaches the wanted time, and t is a summed float, so a run may
	// be a step longer than asked. The tests therefore look about 0.1 s before and after a
	// deadline, not on it.
	for (float t = 0.0f; t < seconds; t += kStep)
		logic->updateLogicHandlers(kStep);
}

struct Chapter2Level
{
	WorldContent* content = chapter2Props();
	BaseLevelWorld* world = new BaseLevelWorld(content);
	CountingChapter2Logic* logic = new CountingChapter2Logic(world);
	Church* church = dynamic_cast<Church*>(content->findObjectByName("Church"));
	SpineLift* lift = dynamic_cast<SpineLift*>(content->findObjectByName("SpineLift"));
	Act2Bones* bones = dynamic_cast<Act2Bones*>(content->findObjectByName("Act2Bones"));
	~Chapter2Level()
	{
		// The logic was constructed on the world, so it is released while the world still exists.
		logic->release();
		world->release();
	}
};
} // namespace

TEST(TwoChapterPlanetLevelLogic, TheChurchDoorFinishesTheLevelOnlyWhileTheChurchWaits)
{
	Chapter2Level level;
	ASSERT_NE(level.church, nullptr);
	level.logic->setupSpineLift();
	ASSERT_TRUE(level.church->action);
	// The door action is bound once but reads the church's state on each call: ringing swallows
	// it, waiting lets it through to finishLevel.
	level.church->ringBells();
	level.church->action();
	EXPECT_EQ(level.logic->finishes, 0) << "acting on a ringing church does nothing";
	level.church->setWait();
	level.church->action();
	EXPECT_EQ(level.logic->finishes, 1);
}

TEST(TwoChapterPlanetLevelLogic, OnlyTheFirstStrokeRaisesTheLiftWhichBreaksOut2Point5SecondsLater)
{
	Chapter2Level level;
	ASSERT_NE(level.church, nullptr);
	ASSERT_NE(level.lift, nullptr);
	level.logic->setupSpineLift();
	ASSERT_TRUE(level.church->onBellStrokeCount);
	level.church->ringBells();
	level.church->onBellStrokeCount(1);
	EXPECT_FALSE(level.church->isRinging()) << "the first stroke stops the bells";
	// 2.4 s is just short of the 2.5 s delay, and the further 0.2 s brings the total to 2.6 s,
	// just past it.
	run(level.logic, 2.4f);
	EXPECT_FALSE(level.lift->isActive());
	run(level.logic, 0.2f);
	EXPECT_TRUE(level.lift->isActive());

	// A later stroke (the church rung again) only shakes; no second lift sequence starts.
	level.church->ringBells();
	level.church->onBellStrokeCount(2);
	EXPECT_TRUE(level.church->isRinging()) << "only the first stroke sets the church waiting";
}

TEST(TwoChapterPlanetLevelLogic, TheOpeningBreaksTheBonesAt2Point7AndEndsWithItsHookAt3Point5)
{
	Chapter2Level level;
	ASSERT_NE(level.bones, nullptr);
	level.logic->setupAct2Props();
	EXPECT_EQ(level.logic->getAct2Bones(), level.bones);
	// The runs add up to 2.6, 2.8, 3.6 and 5.6 s, which brackets the break at 2.7 s and the hook
	// at 3.5 s. The last run shows that the hook does not repeat.
	run(level.logic, 2.6f);
	EXPECT_EQ(level.bones->getState(), 0) << "still holding the player";
	run(level.logic, 0.2f);
	EXPECT_EQ(level.bones->getState(), 1) << "breaking";
	EXPECT_EQ(level.logic->afterProps, 0);
	run(level.logic, 0.8f);
	EXPECT_EQ(level.logic->afterProps, 1) << "the hook runs once, at the end";
	run(level.logic, 2.0f);
	EXPECT_EQ(level.logic->afterProps, 1);
}

TEST(TwoChapterPlanetLevelLogic, WithoutChurchLiftOrBonesNothingIsBoundAndNothingCrashes)
{
	leveltest::TestLevel level;
	auto* logic = new CountingChapter2Logic(level.world);
	logic->setupSpineLift();
	logic->setupAct2Props();
	logic->onChurchDing(1);
	logic->onSpineLiftGrab();
	// Six seconds outlast the whole opening, whose hook still has to come once although there are
	// no bones to break.
	run(logic, 6.0f);
	EXPECT_EQ(logic->afterProps, 1);
	EXPECT_EQ(logic->getChurch(), nullptr);
	logic->release();
}
